/*
 * Wraps UTF-8 text greedily. Text is split at newlines into paragraphs and each paragraph into
 * unbreakable pieces, which are added to a line while the caller's measure says they fit; a piece
 * too wide on its own is cut by characters. Decoding goes through next_code_point, so cuts fall
 * between code points. Trailing spaces are left out of both the measured width and the finished
 * lines.
 */
#include "engine/render/text_wrap.h"

#include <algorithm>

namespace engine {

namespace {

bool is_cjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

constexpr std::u32string_view kClosing = U"，。、；：！？）》」』】〕〉…—,.;:!?)]}%";
constexpr std::u32string_view kOpening = U"（《「『【〔〈([{";

bool is_closing(char32_t c) { return kClosing.find(c) != std::u32string_view::npos; }
bool is_opening(char32_t c) { return kOpening.find(c) != std::u32string_view::npos; }

// The pieces a line may break between. A piece keeps its trailing spaces.
struct Piece {
  std::string text;
  bool latin_word = false;
  bool ends_with_space = false;
  bool ends_open = false;
};

// "Hi 你好，a" gives "Hi ", "你", "好，" and "a": the comma joins as closing, and "a" starts afresh
// because the piece before it began with a CJK character.
std::vector<Piece> split_pieces(std::string_view paragraph) {
  std::vector<Piece> pieces;
  size_t pos = 0;
  while (pos < paragraph.size()) {
    const size_t start = pos;
    const char32_t c = next_code_point(paragraph, pos);
    const std::string_view bytes = paragraph.substr(start, pos - start);
    Piece* last = pieces.empty() ? nullptr : &pieces.back();
    if (c == U' ' || c == U'\t') {
      if (!last) pieces.push_back({});
      pieces.back().text += bytes;
      pieces.back().ends_with_space = true;
      continue;
    }
    const bool cjk = is_cjk(c);
    const bool joins = last && !last->ends_with_space &&
                       (last->ends_open || is_closing(c) || (!cjk && last->latin_word));
    if (!joins) {
      pieces.push_back({});
      // push_back may have moved the pieces, so the pointer is taken again.
      last = &pieces.back();
      last->latin_word = !cjk;
    }
    last->text += bytes;
    last->ends_open = is_opening(c);
  }
  return pieces;
}

std::string_view trim_trailing_spaces(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Cuts a piece too wide for any line between its characters.
void cut_into_lines(std::string_view piece, double width, const std::function<double(std::string_view)>& measure,
                    std::vector<std::string>& lines, std::string& current) {
  size_t pos = 0;
  while (pos < piece.size()) {
    const size_t start = pos;
    next_code_point(piece, pos);
    const std::string_view ch = piece.substr(start, pos - start);
    // The check on current stops an empty line from being put out before a character that is
    // itself wider than the width.
    if (!current.empty() && measure(trim_trailing_spaces(current + std::string(ch))) > width) {
      lines.emplace_back(trim_trailing_spaces(current));
      current.clear();
    }
    current += ch;
  }
}

// With one unit per character and width 5, "ab cde fg" gives "ab", "cde" and "fg": "ab cde"
// measures 6, and so does "cde fg".
void wrap_paragraph(std::string_view paragraph, double width, const std::function<double(std::string_view)>& measure,
                    std::vector<std::string>& lines) {
  std::string current;
  for (const Piece& piece : split_pieces(paragraph)) {
    const std::string candidate = current + piece.text;
    if (measure(trim_trailing_spaces(candidate)) <= width) {
      current = candidate;
      continue;
    }
    if (!current.empty()) {
      lines.emplace_back(trim_trailing_spaces(current));
      current.clear();
    }
    if (measure(trim_trailing_spaces(piece.text)) <= width) {
      current = piece.text;
    } else {
      // The last cut stays in current, so the next piece can follow it on the same line.
      cut_into_lines(piece.text, width, measure, lines, current);
    }
  }
  // Runs even when current is empty, so a blank paragraph keeps its line.
  lines.emplace_back(trim_trailing_spaces(current));
}

}  // namespace

// pos must be below text.size(). For the bytes C3 A9 the lead gives 3, and 3 << 6 | 0x29 is
// U+00E9.
char32_t next_code_point(std::string_view text, size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  size_t extra = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if (lead >= 0xC0 && lead < 0xE0) {
    extra = 1;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    extra = 2;
    c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead < 0xF8) {
    extra = 3;
    c = lead & 0x07;
  }
  // A stray continuation byte leaves extra at 0, and a sequence cut off by the end of the text is
  // refused before reading past it.
  if (extra == 0 || pos + extra > text.size() - 1) {
    ++pos;
    return U'\uFFFD';
  }
  for (size_t i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead is skipped, so the byte that broke the sequence is decoded afresh.
      ++pos;
      return U'\uFFFD';
    }
    c = (c << 6) | (next & 0x3F);
  }
  pos += extra + 1;
  return c;
}

// A trailing newline yields a last empty line, and empty text yields one empty line.
std::vector<std::string> wrap_text(std::string_view text, double width,
                                   const std::function<double(std::string_view)>& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    wrap_paragraph(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), width,
                   measure, lines);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace engine
