#pragma once
// The braille document on the current printer.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "layout/braille_printout.h"

namespace morisora::braille {

// The size of a cell picture as the screen shows it: its pixels in twips.
// nullopt when the file cannot be read as a picture.
std::optional<layout::PictureExtent> cellPictureExtent(const std::filesystem::path& picture);

// The braille printout on `printer` with the print pictures (tenP) of the
// program folder; the message is shown by the caller.
layout::PrintOutcome printBrailleOn(layout::PrinterSurface& printer,
                                    const std::vector<std::u16string>& document,
                                    std::vector<std::filesystem::path>& lstPrint);

// The whole braille document (lstCompText, from line 0) on the current
// printer, mirrored, 19 lines to a page; at paper braille's dimensions when
// the user chose 実寸の点字で印刷, with a warning instead of a printout when the
// lines or the page do not fit the paper. `lstPrint` holds the pictures about
// to be printed and is empty again afterwards. A cell without a picture shows
// "対応していない文字が入力されています", a printer that fails shows why; either
// way the document is aborted and nothing of it is printed.
void PrintBraille(const std::vector<std::u16string>& document,
                  std::vector<std::filesystem::path>& lstPrint);

}  // namespace morisora::braille
