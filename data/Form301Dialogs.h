#pragma once

#include "data/ProgramTitle.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The editor's modal dialogs and the start of a text editor; tests replace
// the dialogs so that nothing blocks.
namespace editor {

inline constexpr const char *kMessageCaption = data::kProgramTitle;

// A modal message box with an OK button; `beep` sounds the system beep first.
void messageBox(QWidget *parent, const QString &text, bool beep = false);
using MessageHook = std::function<void(const QString &text, bool beep)>;
void setMessageHookForTesting(MessageHook hook); // empty: real boxes

// The file-open dialog for a page file ("*.html"); empty when cancelled.
QString choosePageFile(QWidget *parent);
using ChooseFileHook = std::function<QString()>;
void setChooseFileHookForTesting(ChooseFileHook hook); // empty: the real dialog

// The user's text editor: $VISUAL, else $EDITOR (each may carry its own
// arguments), else the first common desktop editor found on PATH. An empty
// program when there is none.
struct TextEditor {
    QString program;
    QStringList arguments;
};
TextEditor findTextEditor();

// Starts the text editor on one file, the path passed as one argument.
// False, with a message shown, when no editor can be started.
bool openInTextEditor(const QString &path);

} // namespace editor
