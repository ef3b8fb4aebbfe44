#include "platform/Errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace plat {
namespace {

ErrorSink &sink()
{
    static ErrorSink value;
    return value;
}

} // namespace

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
    static QPointer<QMessageBox> box;
    if (box) {
        if (!box->text().contains(message))
            box->setText(box->text() + QLatin1Char('\n') + message);
        return;
    }
    box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Torvela"), message, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace plat
