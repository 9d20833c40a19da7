#pragma once

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>

namespace engine {

// A font file and, for a .ttc collection, the face inside it.
struct FontFile {
  std::string path;
  int face_index = 0;
};

namespace Fonts {

// The font the game's texts use, chosen by the game; wins over the search below.
void set_font_file(std::optional<FontFile> file);

// The font that covers Chinese best as fontconfig ranks them; a null config means the
// system's.
// On failure `error` says which package to install.
std::optional<FontFile> find_cjk_font(FcConfig* config, std::string& error);

// The game font: the file set above, else SANDTABLE_FONT ("file" or "file:index"), else
// fontconfig's best Chinese font.
std::optional<FontFile> locate_game_font(std::string& error);

}  // namespace Fonts
}  // namespace engine
