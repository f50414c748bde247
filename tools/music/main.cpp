// kelvarn-music renders the background music. After a change to the score or the instruments:
//
//     build/kelvarn-music assets/music/bgSound.ogg

#include "vorbis_writer.hpp"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    using namespace kelvarn::music;
    if (argc != 2) {
        std::cerr << "usage: kelvarn-music FILE.ogg\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    writeVorbis(perform(backgroundMusic()), file);
    if (!file.flush()) {
        std::cerr << "kelvarn-music: cannot write " << argv[1] << '\n';
        return 1;
    }
}
