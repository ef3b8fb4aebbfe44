#pragma once

#include <functional>

namespace plat {
class WebView;
}

// The one-time preparation of a window's web view: a blank page (unless
// the window opened its own), a wait until the page body exists, then a
// borderless body with no margin and no scroll bars, then the window's own
// last steps. It runs on through the event loop and returns at once; it
// gives up waiting after `timeoutMs` and still runs the last steps, and it
// ends silently when the view is destroyed first.
namespace data {

inline constexpr int kPrepareTimeoutMs = 10000;
inline constexpr int kStartZoomPercent = 80;

void PrepareWebView(plat::WebView &view, bool openBlank, std::function<void()> lastSteps,
                    int timeoutMs = kPrepareTimeoutMs);

} // namespace data
