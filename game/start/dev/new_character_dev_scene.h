#pragma once

#include "engine/render/canvas_layer.h"

namespace sandtable {

class CharacterStoryBackgroundChooseInterface;
class CreateCharacterInterface02;

// The new sandbox character's path, wired as the start screen wires it: the look editor, the
// story background, then a new save and the world. Its back steps lead back along the path.
class TestNewCharacter : public engine::CanvasLayer {
 public:
  TestNewCharacter();
  std::string get_class() const override { return "TestNewCharacter"; }

  void _ready() override;

  CreateCharacterInterface02& get_editor() const { return *editor_node; }
  CharacterStoryBackgroundChooseInterface& get_story() const { return *story_node; }

 private:
  CreateCharacterInterface02* editor_node = nullptr;
  CharacterStoryBackgroundChooseInterface* story_node = nullptr;
};

}  // namespace sandtable
