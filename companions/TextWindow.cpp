/*
 * Base for read-only text windows: fixed at their loaded size, with Text1 locked and Command1
 * closing the window.
 */
#include "companions/TextWindow.h"

namespace companions {

void TextWindow::onLoad()
{
    setFixedSize(size());
    textBox(QStringLiteral("Text1"))->setReadOnly(true);
}

void TextWindow::connectEvents()
{
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] { closeForm(); });
}

} // namespace companions
