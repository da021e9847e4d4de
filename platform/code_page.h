#pragma once
// Texts in the radio's 8-bit code page. The radio keeps its factory and dealer texts in the
// Chinese code page (GBK): ASCII bytes stand for themselves, a byte from 0x81 starts a
// two-byte Chinese character.
#include <string>
#include <string_view>

namespace tq {

// The text of rBytes as UTF-8. A byte or pair that is no GBK character becomes "?", so a
// damaged text still shows and never stops a read.
std::string CodePageToUtf8(std::string_view rBytes);

}  // namespace tq
