// Synthesises the game's sound clips from the recipes of sounds.txt into 8-bit mono PCM WAVE files, and prints
// each clip's length, peak, loudness and strongest frequency so a clip can be checked without hearing it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads all the recipes first, then takes each clip through the same steps: its layers are summed
// into one buffer of doubles, scaled to the wanted peak, turned into bytes, written and measured.
// Since parsing ends before the first clip is rendered, a bad recipe line stops the run with no
// file written. Render only adds to the buffer, so layers mix freely. The noise generator is
// shared by a clip's layers but starts afresh for each clip, so editing one clip leaves the bytes
// of the others alone.
constexpr int kRate = 8000;  // short clips stay small; nothing here needs more than 4 kHz
constexpr double kPi = 3.14159265358979323846;

// One voice of a sound: a waveform gliding from f0 to f1 under an attack / hold / release envelope.
struct Layer {
    // The name is checked when the layer is rendered, not when it is read.
    std::string wave;  // sine, square, triangle, saw, noise
    // Times are in seconds and frequencies in Hz. The decay is an exponential rate per second: 2.5
    // leaves about 8% of the loudness after one second.
    double start = 0, length = 0, f0 = 440, f1 = 440, amp = 0.5, attack = 0.005, release = 0.02, decay = 0;
    double vibRate = 0, vibDepth = 0;    // frequency wobble: Hz, fraction of the frequency
    double tremRate = 0, tremDepth = 0;  // loudness wobble: Hz, 0..1
};

// The length in seconds fixes the size of the buffer, so a layer that runs past it is cut off. The
// key becomes the file name.
struct Sound {
    std::string key;
    double seconds = 0;
    double peak = 0.8;  // the loudest sample after normalising
    bool loop = false;  // its end must meet its start: no fade of the whole clip
    std::vector<Layer> layers;
};

// Deterministic noise, so the same recipes always write the same bytes.
struct Noise {
    // Must not be zero: the shifts and xors would then yield zero for ever.
    uint32_t state = 0x9E3779B9u;
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The state runs from 1 to 4294967295, so the result lies just above -1 up to 1.
        return static_cast<double>(state) / 4294967295.0 * 2.0 - 1.0;
    }
};

// Counts semitones from A4 = 440 Hz. C4 is -9, giving 440 * 2^(-9/12), about 261.6 Hz; Bb3 is 2 -
// 1 - 12 = -11, about 233.1 Hz. An unknown letter or a missing octave throws, and ReadRecipes adds
// the line number.
double NoteFrequency(const std::string& name) {
    static const std::map<char, int> steps = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                              {'G', -2}, {'A', 0},  {'B', 2}};
    int semitone = steps.at(name[0]);
    size_t i = 1;
    if (i < name.size() && name[i] == '#') ++semitone, ++i;
    if (i < name.size() && name[i] == 'b') --semitone, ++i;
    const int octave = std::stoi(name.substr(i));
    return 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
}

// The phase counts cycles, not radians, and only its fraction matters, so callers may let it grow.
// The triangle starts at -1, reaches 1 at half a cycle and is back at 0 at three quarters.
double Wave(const std::string& wave, double phase) {
    const double p = phase - std::floor(phase);
    if (wave == "sine") return std::sin(2 * kPi * p);
    if (wave == "square") return p < 0.5 ? 0.8 : -0.8;
    if (wave == "triangle") return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    if (wave == "saw") return 2 * p - 1;
    throw std::runtime_error("unknown wave " + wave);
}

// Filter memory and phase are local, so each layer starts from rest whatever was rendered before
// it.
void Render(const Layer& layer, std::vector<double>& out, Noise& noise) {
    const int first = static_cast<int>(layer.start * kRate);
    const int count = static_cast<int>(layer.length * kRate);
    double phase = 0, low = 0, high = 0, lastLow = 0;
    for (int n = 0; n < count && first + n < static_cast<int>(out.size()); ++n) {
        const double t = static_cast<double>(n) / kRate;
        const double along = layer.length > 0 ? t / layer.length : 0;
        double envelope = 1.0;
        // An attack of 0 never enters this branch, so there is no division by zero; the same holds
        // for the release below.
        if (t < layer.attack) envelope = t / layer.attack;
        // Taking the smaller ramp lets attack and release overlap in a short layer without a jump.
        if (layer.length - t < layer.release) envelope = std::min(envelope, (layer.length - t) / layer.release);
        envelope *= std::exp(-layer.decay * t);
        // Swings between full loudness and 1 - tremDepth, starting at full: a depth of 0.4 goes
        // from 1 down to 0.6 and back.
        if (layer.tremDepth > 0) envelope *= 1 - layer.tremDepth * 0.5 * (1 - std::cos(2 * kPi * layer.tremRate * t));
        double sample;
        if (layer.wave == "noise") {
            // f0: low-pass cutoff; f1: high-pass cutoff (0 for none).
            const double a = 1 - std::exp(-2 * kPi * layer.f0 / kRate);
            // One-pole low-pass: the output moves a fraction a of the way to each new noise value.
            // A cutoff of 1000 Hz gives a of about 0.54.
            low += a * (noise.Next() - low);
            sample = low;
            if (layer.f1 > 0) {
                const double b = std::exp(-2 * kPi * layer.f1 / kRate);
                // One-pole high-pass fed by the low-pass output. It needs the previous low value,
                // so lastLow is updated only after this line.
                high = b * (high + low - lastLow);
                lastLow = low;
                sample = high;
            }
            sample *= 1.6;
        } else {
            // Glides by ratio, so equal times cover equal musical intervals: from 400 to 1600 Hz
            // the halfway point is 800, not 1000. The ratio needs an f0 above zero.
            double frequency = layer.f0 * std::pow(layer.f1 / layer.f0, along);
            if (layer.vibDepth > 0) frequency *= 1 + layer.vibDepth * std::sin(2 * kPi * layer.vibRate * t);
            // The phase is accumulated rather than computed from t, so a changing frequency bends
            // the wave without breaks.
            phase += frequency / kRate;
            sample = Wave(layer.wave, phase);
        }
        out[first + n] += layer.amp * envelope * sample;
    }
}

// Writes the low byte first, as WAVE requires, whatever the byte order of the host.
void Put16(std::ofstream& out, uint32_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// 8-bit PCM: unsigned, 128 is silence.
void WriteWav(const std::string& file, const std::vector<uint8_t>& samples) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + file);
    const uint32_t bytes = static_cast<uint32_t>(samples.size());
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes but counts the padding. For 8001 samples it
    // is 36 + 8001 + 1 = 8038, while the data chunk below still states 8001.
    Put32(out, 36 + bytes + bytes % 2);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    // Bytes per second, equal to the sample rate because a frame is one byte; the next two fields
    // are bytes per frame and bits per sample.
    Put32(out, kRate);
    Put16(out, 1);
    Put16(out, 8);
    out.write("data", 4);
    Put32(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size()));
    if (bytes % 2 == 1) out.put(0);  // chunks are padded to an even size
}

// The frequency with the most energy between 60 Hz and 3.9 kHz, by a Goertzel sweep over the whole clip.
double StrongestFrequency(const std::vector<double>& samples) {
    double best = 0, bestPower = -1;
    // Steps of 1% keep the resolution even in pitch and cost about 420 passes over the clip. The
    // answer is therefore a step of this grid, not an exact frequency.
    for (double f = 60; f <= 3900; f *= 1.01) {
        const double w = 2 * kPi * f / kRate, c = 2 * std::cos(w);
        double s1 = 0, s2 = 0;
        for (double x : samples) {
            const double s0 = x + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        // The energy at f from the last two filter states alone; no phase is needed.
        const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
        if (power > bestPower) bestPower = power, best = f;
    }
    return best;
}

// A "sound" or "loop" line opens a clip, and the layer and "notes" lines after it belong to that
// clip until the next one opens.
std::vector<Sound> ReadRecipes(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    std::vector<Sound> sounds;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind) || kind[0] == '#') continue;
        try {
            if (kind == "sound" || kind == "loop") {
                Sound sound;
                sound.loop = kind == "loop";
                if (!(words >> sound.key >> sound.seconds)) throw std::runtime_error("a sound needs a key and seconds");
                // The peak is optional. A failed read may have stored zero, so the default is set
                // again.
                if (!(words >> sound.peak)) sound.peak = 0.8;
                sounds.push_back(sound);
                continue;
            }
            if (sounds.empty()) throw std::runtime_error("a layer before any sound");
            Sound& sound = sounds.back();
            if (kind == "notes") {
                // notes <wave> <start> <step> <amp> <note or -> ...: each note rings for 90% of its step.
                std::string wave, note;
                double start, step, amp;
                if (!(words >> wave >> start >> step >> amp))
                    throw std::runtime_error("notes need wave start step amp");
                // Rests advance i too, so they keep their place in time: with start 0 and step
                // 0.25, "C4 - E4" plays E4 at 0.5 for 0.225 seconds.
                for (int i = 0; words >> note; ++i) {
                    if (note == "-") continue;
                    Layer layer;
                    layer.wave = wave;
                    layer.start = start + i * step;
                    layer.length = step * 0.9;
                    layer.f0 = layer.f1 = NoteFrequency(note);
                    layer.amp = amp;
                    layer.attack = 0.01;
                    // Keeps the release within a third of a short note: a step of 0.1 gives a
                    // length of 0.09 and a release of 0.03.
                    layer.release = std::min(0.05, layer.length / 3);
                    layer.decay = 2.5;
                    sound.layers.push_back(layer);
                }
                continue;
            }
            Layer layer;
            layer.wave = kind;
            if (!(words >> layer.start >> layer.length >> layer.f0 >> layer.f1 >> layer.amp) || layer.length <= 0) {
                throw std::runtime_error("a layer needs start, length, f0, f1 and amp");
            }
            std::string option;
            // Options are name=value words in any order. The wobbles take a pair: vib=5,0.02 means
            // 5 Hz and 2% of the frequency.
            while (words >> option) {
                const auto eq = option.find('=');
                const std::string name = option.substr(0, eq);
                std::istringstream value(option.substr(eq + 1));
                char comma;
                if (name == "attack")
                    value >> layer.attack;
                else if (name == "release")
                    value >> layer.release;
                else if (name == "decay")
                    value >> layer.decay;
                else if (name == "vib")
                    value >> layer.vibRate >> comma >> layer.vibDepth;
                else if (name == "trem")
                    value >> layer.tremRate >> comma >> layer.tremDepth;
                else
                    throw std::runtime_error("unknown option " + name);
            }
            sound.layers.push_back(layer);
        } catch (const std::exception& error) {
            // Puts the file and line in front of every parse error, including those thrown by
            // NoteFrequency and the standard library.
            throw std::runtime_error(file + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    return sounds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: soundgen <sounds.txt> <output folder>\n";
        return 2;
    }
    try {
        const auto sounds = ReadRecipes(argv[1]);
        std::cout << std::left << std::setw(34) << "clip" << std::right << std::setw(8) << "seconds" << std::setw(7)
                  << "peak" << std::setw(7) << "rms" << std::setw(10) << "main Hz"
                  << "\n";
        for (const Sound& sound : sounds) {
            std::vector<double> mix(static_cast<size_t>(sound.seconds * kRate), 0.0);
            Noise noise;
            for (const Layer& layer : sound.layers) Render(layer, mix, noise);
            double loudest = 0;
            for (double x : mix) loudest = std::max(loudest, std::fabs(x));
            // Also catches a clip with no samples, and keeps the gain below from dividing by zero.
            if (loudest <= 0) throw std::runtime_error(sound.key + " is silent");
            // Summed layers may go well beyond 1; a loudest sample of 1.6 with a peak of 0.8 gives
            // a gain of 0.5.
            const double gain = sound.peak / loudest;
            std::vector<uint8_t> pcm;
            double peak = 0, energy = 0;
            for (size_t i = 0; i < mix.size(); ++i) {
                // The tail fade of a one-shot covers the last 0.01 seconds, 80 samples, and leaves
                // the final one at 1/80.
                double x = mix[i] * gain;
                // A one-shot ends in silence; a loop's two ends must meet as they are.
                if (!sound.loop) x *= std::min(1.0, static_cast<double>(mix.size() - i) / (0.01 * kRate));
                // Stored back so that the strongest frequency is measured on the finished signal.
                mix[i] = x;
                peak = std::max(peak, std::fabs(x));
                energy += x * x;
                // Maps -1, 0 and 1 to 1, 128 and 255. The clamp keeps a recipe peak above 1 from
                // wrapping round in the byte.
                pcm.push_back(static_cast<uint8_t>(128 + std::lround(std::clamp(x, -1.0, 1.0) * 127)));
            }
            // The output folder must already exist, as opening a file does not create it.
            WriteWav(std::string(argv[2]) + "/" + sound.key + ".wav", pcm);
            std::cout << std::left << std::setw(34) << sound.key << std::right << std::fixed << std::setprecision(2)
                      << std::setw(8) << sound.seconds << std::setw(7) << peak << std::setw(7)
                      << std::sqrt(energy / mix.size()) << std::setw(10) << std::setprecision(0)
                      << StrongestFrequency(mix) << "\n";
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        // Clips written before the failure stay on disk.
        return 1;
    }
    return 0;
}
