/*
 * Wraps the editor's modal message box and page-file dialog so that tests can swap each for a
 * function. Also finds and starts a text editor on a page file.
 */
#include "data/Form301Dialogs.h"

#include "platform/Errors.h"
#include "platform/ProgramStart.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace editor {
namespace {

// Function-local statics built on first use; an empty hook means the real dialog is shown.
MessageHook &messageHook()
{
    static MessageHook hook;
    return hook;
}

ChooseFileHook &chooseFileHook()
{
    static ChooseFileHook hook;
    return hook;
}

// Desktop text editors tried in this order when neither variable is set.
constexpr const char *kDesktopEditors[] = {"gedit", "mousepad", "kate", "xed", "gnome-text-editor"};

} // namespace

void setMessageHookForTesting(MessageHook hook) { messageHook() = std::move(hook); }
void setChooseFileHookForTesting(ChooseFileHook hook) { chooseFileHook() = std::move(hook); }

void messageBox(QWidget *parent, const QString &text, bool beep)
{
    if (messageHook()) {
        messageHook()(text, beep);
        return;
    }
    // The beep sounds before the box opens, and only when no hook is set; a hook receives the beep
    // flag instead.
    if (beep)
        QApplication::beep();
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kMessageCaption), text, QMessageBox::Ok, parent);
    box.exec();
}

QString choosePageFile(QWidget *parent)
{
    if (chooseFileHook())
        return chooseFileHook()();
    return QFileDialog::getOpenFileName(parent, QString(), QString(), QStringLiteral("html Files (*.html)"));
}

TextEditor findTextEditor()
{
    for (const char *variable : {"VISUAL", "EDITOR"}) {
        // splitCommand honours quoting, so EDITOR set to "myedit --wait" gives the program myedit
        // with the argument --wait. An unset or blank variable yields no words, and the next
        // variable is tried.
        QStringList words = QProcess::splitCommand(qEnvironmentVariable(variable));
        if (!words.isEmpty()) {
            const QString program = words.takeFirst();
            return {program, words};
        }
    }
    for (const char *name : kDesktopEditors) {
        const QString found = QStandardPaths::findExecutable(QString::fromUtf8(name));
        if (!found.isEmpty())
            return {found, {}};
    }
    return {};
}

bool openInTextEditor(const QString &path)
{
    const TextEditor editor = findTextEditor();
    if (editor.program.isEmpty()) {
        plat::reportError(QStringLiteral("テキストエディターが見つかりません。環境変数 VISUAL または EDITOR に設定してください。"));
        return false;
    }
    // The file path goes last, after any arguments taken from the variable.
    return plat::startProgram(editor.program, editor.arguments + QStringList{path});
}

} // namespace editor
