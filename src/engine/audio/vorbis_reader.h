#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct stb_vorbis;

/// Decodes an Ogg Vorbis file piece by piece. A frame is one sample of every channel.
class VorbisReader {
public:
    /// The bytes must outlive the reader. Throws unless they hold mono or stereo sound.
    explicit VorbisReader(std::string_view bytes);

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    int FrameCount() const { return frameCount; }

    void Seek(int frame);
    /// Returns how many samples it wrote, which is fewer than asked for only at the end of the file.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
    int channels = 0;
    int rate = 0;  // frames per second
    int frameCount = 0;
};
