// glintora-soundbake DIR: writes every sound of the game into DIR as <key>.wav.
#include "Sounds.h"
#include "Wav.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
  // Refusing a leading dash makes a mistyped option print the usage instead of creating a
  // directory of that name.
  if (argc != 2 || std::string_view(argv[1]).empty() || std::string_view(argv[1]).starts_with('-')) {
    std::cerr << "usage: glintora-soundbake OUTPUT_DIR\n";
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
  try {
    // An existing directory is no error, so a bake can be repeated into it.
    std::filesystem::create_directories(dir);
    for (const soundbake::BakedSound& sound : soundbake::BakeAll()) {
      soundbake::WriteWav(dir / (sound.key + ".wav"), soundbake::ToPcm16(sound.samples));
    }
  } catch (const std::exception& error) {
    std::cerr << "glintora-soundbake: " << dir.string() << ": " << error.what() << "\n";
    // Files written before the failure stay in the directory.
    return 1;
  }
  return 0;
}
