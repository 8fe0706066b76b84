// makebell: synthesizes the bell that a table rings on every win.
//   makebell OUTPUT.wav
// A short chime of a few inharmonic partials, each dying away at its own rate, written
// as 16-bit PCM.

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {
constexpr int kRate = 44100;
constexpr double kSeconds = 0.6;
constexpr double kFundamental = 1046.5; // C6
constexpr double kPeak = 0.7;           // of full scale, some 3 dB of headroom
constexpr double kFadeIn = 0.003;       // seconds: no click at the start
constexpr double kFadeOut = 0.04;       // seconds: the tail reaches silence exactly

struct Partial
{
    double ratio;     // to the fundamental
    double amplitude; // relative
    double decay;     // time constant in seconds
};

// Roughly the partials of a small struck bar: strongly inharmonic, the high ones brief.
constexpr std::array<Partial, 5> kPartials = {{
    {1.0, 1.0, 0.28},
    {2.0, 0.45, 0.2},
    {2.76, 0.35, 0.14},
    {5.40, 0.18, 0.07},
    {8.93, 0.08, 0.04},
}};

std::vector<short> synthesize()
{
    const int count = int(kRate * kSeconds);
    std::vector<double> wave(count);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        double sample = 0;
        for (const Partial& partial : kPartials)
            sample += partial.amplitude * std::exp(-t / partial.decay) *
                      std::sin(2 * std::numbers::pi * kFundamental * partial.ratio * t);
        const double fadeIn = std::min(1.0, t / kFadeIn);
        const double fadeOut = std::clamp((kSeconds - t) / kFadeOut, 0.0, 1.0);
        wave[i] = sample * fadeIn * fadeOut;
    }
    double peak = 0;
    for (const double sample : wave)
        peak = std::max(peak, std::abs(sample));
    std::vector<short> samples(count);
    for (int i = 0; i < count; ++i)
        samples[i] = short(std::lround(wave[i] / peak * kPeak * 32767));
    return samples;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makebell OUTPUT.wav\n");
        return 2;
    }
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(argv[1], SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "makebell: %s\n", sf_strerror(nullptr));
        return 1;
    }
    const std::vector<short> samples = synthesize();
    const sf_count_t written = sf_write_short(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);
    return written == sf_count_t(samples.size()) ? 0 : 1;
}
