#pragma once

#include <QString>
#include <functional>

// A missing picture, resource, folder or program is reported once to the
// user and the program carries on.
namespace plat {

using ErrorSink = std::function<void(const QString &message)>;

// Shows the message in a non-modal box (one box at a time; further
// messages while it is open are appended to it).
void reportError(const QString &message);

// The caption of the message boxes, set by each program's main; until then
// the application's name.
void setProgramTitle(const QString &title);
QString programTitle();

// Tests take the messages instead of boxes; an empty sink restores the box.
void setErrorSink(ErrorSink sink);

// Not an errno: a pipe, a device or a socket stands where a file should be.
inline constexpr int kNotRegularFile = 100000;

// The system's reason for a failed file operation (an errno value, or
// kNotRegularFile), in words the user reads.
QString systemReason(int error);

// What every file failure says: the file, native separators, and the reason.
QString cannotReadMessage(const QString &path, const QString &reason);
QString cannotSaveMessage(const QString &path, const QString &reason);
QString folderMissingMessage(const QString &folder);

// Text the user typed as a message quotes it: its first 40 characters and
// "…" when longer, so that no typing makes a box taller than the screen.
QString quotedTyping(const QString &typed);

} // namespace plat
