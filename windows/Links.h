#pragma once

// Our own texts and addresses for the book and runtime-pack windows, kept
// in one place so they can change without touching the windows.
namespace windows::links {

struct Texts {
    const char *bookTitle;      // Form23's caption
    const char *bookShortTitle; // the book buttons of the two clocks
    const char *bookAddress;    // "アマゾンで購入する"
    const char *runtimeButton;  // Form11's install button
    const char *runtimeAddress;
    const char *combinationMethod; // Form20's Label8
};

inline constexpr Texts kTexts = {
    "図解 経絡と経穴のアトラス",
    "経穴の本",
    "https://www.example.com/torvela/book",
    "XTRM Runtime 10 をインストールする",
    "https://www.example.com/torvela/xtrm-runtime-10",
    "納支法による配穴（編集部）",
};

} // namespace windows::links
