/*
 * Turns failed file operations and other problems into Japanese messages and delivers them. The
 * reason comes from a table keyed by errno, or by kNotRegularFile, and falls back to the C
 * library's text. reportError hands each message to the installed sink if there is one. Without a
 * sink it writes a warning when no widget application exists, and otherwise shows a single
 * non-modal box. The sink and the program title live in function-local statics that the setters
 * replace.
 */
#include "platform/Errors.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

#include <cerrno>
#include <cstring>

namespace plat {
namespace {

ErrorSink &sink()
{
    static ErrorSink value;
    return value;
}

QString &programTitleSetting()
{
    static QString value;
    return value;
}

struct ReasonRow {
    int error;
    const char *text;
};
// clang-format off
constexpr ReasonRow kReasons[] = {
    {EACCES, "アクセスが拒否されました"},        {EPERM, "アクセスが拒否されました"},
    {ENOENT, "ファイルが見つかりません"},        {EISDIR, "同じ名前のフォルダーがあります"},
    {ENOTDIR, "パスの途中がフォルダーではありません"}, {EROFS, "読み取り専用のドライブです"},
    {ENOSPC, "ディスクの空き領域が足りません"},  {EDQUOT, "ディスクの使用量の上限を超えました"},
    {EIO, "ディスクの読み書きでエラーが起きました"}, {EBUSY, "ファイルが使用中です"},
    {EMFILE, "開いているファイルが多すぎます"},  {ENFILE, "開いているファイルが多すぎます"},
    {ENAMETOOLONG, "ファイル名が長すぎます"},    {EFBIG, "ファイルが大きすぎます"},
    {EXDEV, "別のドライブへは移せません"},
    {EWOULDBLOCK, "ほかのプログラムが保存中です"}, {kNotRegularFile, "通常のファイルではありません"},
};
// clang-format on

} // namespace

QString systemReason(int error)
{
    for (const ReasonRow &row : kReasons) {
        if (row.error == error)
            return QString::fromUtf8(row.text);
    }
    // Codes missing from kReasons, such as ENOMEM, get the system's own text in the local
    // encoding.
    return QString::fromLocal8Bit(std::strerror(error));
}

QString cannotReadMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("%1 を読み込めません（%2）").arg(QDir::toNativeSeparators(path), reason);
}

QString cannotSaveMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("%1 に保存できませんでした（%2）").arg(QDir::toNativeSeparators(path), reason);
}

QString folderMissingMessage(const QString &folder)
{
    return QStringLiteral("データフォルダーが見つかりません: %1").arg(QDir::toNativeSeparators(folder));
}

QString quotedTyping(const QString &typed)
{
    constexpr qsizetype kShown = 40;
    qsizetype end = 0;
    // A surrogate pair counts as one character and is never split. A 41-character text gives its
    // first 40 plus "…"; a text of exactly 40 comes back unchanged.
    for (qsizetype characters = 0; end < typed.size() && characters < kShown; ++characters)
        end += typed.at(end).isHighSurrogate() && end + 1 < typed.size() ? 2 : 1;
    return end == typed.size() ? typed : typed.left(end) + QChar(0x2026);
}

void setProgramTitle(const QString &title)
{
    programTitleSetting() = title;
}

QString programTitle()
{
    const QString &title = programTitleSetting();
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

void setErrorSink(ErrorSink s) { sink() = std::move(s); }

void reportError(const QString &message)
{
    if (sink()) {
        sink()(message);
        return;
    }
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        qWarning("%s", qPrintable(message));
        return;
    }
    // A QPointer goes null when WA_DeleteOnClose deletes the closed box, so the next message opens
    // a new box.
    static QPointer<QMessageBox> box;
    if (box) {
        // Text already in the box, even as part of a longer line, is not added a second time.
        if (!box->text().contains(message))
            box->setText(box->text() + QLatin1Char('\n') + message);
        return;
    }
    box = new QMessageBox(QMessageBox::Warning, programTitle(), message, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    // Kept above the window in use; a box of its own would open behind it.
    if (QWidget *active = QApplication::activeWindow()) {
        // winId() creates the native window, so windowHandle() is non-null on the next line.
        box->winId();
        box->windowHandle()->setTransientParent(active->window()->windowHandle());
    }
    box->show();
}

} // namespace plat
