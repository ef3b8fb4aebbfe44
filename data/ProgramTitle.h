#pragma once

// The main program's title: the caption of its message boxes.
namespace data {

inline constexpr const char *kProgramTitle = "Torvela電子版デモ版";

} // namespace data
