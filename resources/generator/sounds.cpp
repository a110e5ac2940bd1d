// Synthesises the game's nine sounds: 44.1 kHz 16-bit mono, each with 30 ms
// of leading silence (the audio path may swallow the first few ms) and at
// least 250 ms long (shorter clips are dropped by the player).
#include "artkit.h"
#include "wavfile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <numbers>

using namespace zxart;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kLead = 0.030;
constexpr double kMinLength = 0.25;

// One sine partial of a struck sound: frequency ratio, amplitude, decay rate.
struct Partial {
    double ratio, amp, decay;
};

class Track {
public:
    explicit Track(double seconds)
        : m_s(size_t(seconds * kSampleRate), 0.0)
    {
    }
    double& at(size_t i) { return m_s[i]; }
    size_t size() const { return m_s.size(); }
    void add(size_t i, double v)
    {
        if (i < m_s.size()) m_s[i] += v;
    }

    // Sum of sine partials (frequency ratio, amplitude, decay rate) with an
    // attack of `attack` seconds, starting at `t0`.
    void bell(double t0, double f0, std::initializer_list<Partial> partials, double length, double gain,
        double attack = 0.002)
    {
        const size_t start = size_t(t0 * kSampleRate);
        const size_t n = size_t(length * kSampleRate);
        for (size_t i = 0; i < n; ++i) {
            const double t = double(i) / kSampleRate;
            const double a = std::min(1.0, t / attack);
            double v = 0;
            for (const Partial& p : partials)
                v += p.amp * std::exp(-p.decay * t) * std::sin(2 * kPi * f0 * p.ratio * t);
            add(start + i, gain * a * v);
        }
    }

    // Band-passed noise burst with an exponential decay.
    void burst(double t0, double length, double centre, double q, double gain, double decay, Rng& rng)
    {
        const size_t start = size_t(t0 * kSampleRate);
        const size_t n = size_t(length * kSampleRate);
        // RBJ band-pass biquad.
        const double w = 2 * kPi * centre / kSampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double b0 = alpha, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * std::cos(w), a2 = 1 - alpha;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (size_t i = 0; i < n; ++i) {
            const double t = double(i) / kSampleRate;
            const double x = rng.range(-1, 1);
            const double y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            add(start + i, gain * y * std::exp(-decay * t) * std::min(1.0, t / 0.0015));
        }
    }

    void normalise(double peak)
    {
        double m = 1e-9;
        for (double v : m_s) m = std::max(m, std::abs(v));
        for (double& v : m_s) v *= peak / m;
    }

    // Leading silence, a short fade at the end, padded to the minimum length.
    std::vector<double> finish() const
    {
        const size_t lead = size_t(kLead * kSampleRate);
        std::vector<double> out(lead, 0.0);
        out.insert(out.end(), m_s.begin(), m_s.end());
        const size_t fade = std::min<size_t>(size_t(0.04 * kSampleRate), m_s.size());
        for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= double(i) / fade;
        out.resize(std::max(out.size(), size_t(kMinLength * kSampleRate) + 1), 0.0);
        return out;
    }

private:
    std::vector<double> m_s;
};

// A riffle shuffle: a fast flutter of card edges, quickening then slowing,
// closed by the soft knock of the halves squared up.
Track shuffle()
{
    Track t(0.95);
    Rng rng(101);
    double time = 0.02;
    const int flicks = 46;
    for (int i = 0; i < flicks; ++i) {
        const double phase = double(i) / flicks;
        const double gap = 0.016 - 0.007 * std::sin(phase * kPi);
        const double loud = 0.55 + 0.45 * std::sin(phase * kPi);
        t.burst(time, 0.02, rng.range(2400, 4200), 1.4, loud, 260, rng);
        time += gap * rng.range(0.8, 1.2);
    }
    t.burst(time + 0.06, 0.12, 900, 0.9, 1.4, 60, rng);
    t.burst(time + 0.06, 0.05, 220, 0.7, 1.2, 90, rng);
    t.normalise(0.7);
    return t;
}

// One card flicked onto the table.
Track deal()
{
    Track t(0.12);
    Rng rng(106);
    t.burst(0.0, 0.05, 3000, 1.0, 1.0, 120, rng);
    t.burst(0.012, 0.06, 500, 0.8, 0.7, 90, rng);
    t.normalise(0.5);
    return t;
}

// A card sliding past another: a short rising swish.
Track swish()
{
    Track t(0.2);
    Rng rng(107);
    for (int i = 0; i < 12; ++i) {
        const double f = 900 + i * 220;
        const double g = std::sin(kPi * (i + 0.5) / 12);
        t.burst(i * 0.011, 0.03, f, 1.8, g, 80, rng);
    }
    t.normalise(0.45);
    return t;
}

// Bright chime: a rising arpeggio of bell tones.
Track win()
{
    Track t(1.3);
    const double notes[4] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i)
        t.bell(i * 0.09, notes[i], {{1.0, 1.0, 3.2}, {2.0, 0.35, 5.0}, {3.01, 0.12, 8.0}, {4.2, 0.05, 12.0}},
            1.3 - i * 0.09, i == 3 ? 1.0 : 0.8);
    t.normalise(0.6);
    return t;
}

// Gentle falling tone: a soft glide down a fifth with a little vibrato.
Track lose()
{
    Track t(0.85);
    double phase = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const double s = double(i) / kSampleRate;
        const double f = 392.0 * std::pow(2.0, -7.0 / 12.0 * std::min(1.0, s / 0.55))
            * (1 + 0.004 * std::sin(2 * kPi * 5 * s));
        phase += 2 * kPi * f / kSampleRate;
        const double tail = std::clamp((0.85 - s) / 0.35, 0.0, 1.0); // a gentle end, no click
        const double env = std::min(1.0, s / 0.02) * std::exp(-1.8 * s) * tail * tail;
        t.at(i) = env * (std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase));
    }
    t.normalise(0.5);
    return t;
}

// The hi-score table opening: a warm two-note "ding-dong".
Track hiscore()
{
    Track t(1.1);
    t.bell(0.0, 784.0, {{1.0, 1.0, 3.0}, {2.0, 0.3, 4.5}, {2.76, 0.1, 7.0}}, 1.1, 1.0);
    t.bell(0.22, 622.3, {{1.0, 1.0, 2.6}, {2.0, 0.3, 4.0}, {2.76, 0.1, 7.0}}, 0.88, 1.0);
    t.normalise(0.55);
    return t;
}

// Fanfare for a new record: brassy ta-ta-ta-taaa up the major chord.
Track fanfare()
{
    Track t(1.45);
    struct Note {
        double start, length, freq;
    };
    const Note notes[] = {{0.00, 0.13, 523.25}, {0.15, 0.13, 523.25}, {0.30, 0.13, 523.25},
        {0.45, 0.30, 659.25}, {0.78, 0.62, 783.99}};
    for (const Note& n : notes) {
        const size_t start = size_t(n.start * kSampleRate);
        const size_t len = size_t(n.length * kSampleRate);
        for (size_t i = 0; i < len; ++i) {
            const double s = double(i) / kSampleRate;
            const double env = std::min(1.0, s / 0.015) * (s > n.length - 0.05 ? (n.length - s) / 0.05 : 1.0);
            const double bright = 0.5 + 0.5 * std::min(1.0, s / 0.06);
            double v = 0;
            for (int h = 1; h <= 8; ++h)
                v += std::pow(bright, h - 1) / h
                    * std::sin(2 * kPi * n.freq * h * s * (1 + 0.002 * std::sin(2 * kPi * 6 * s)));
            t.add(start + i, env * v);
            t.add(start + i, 0.5 * env * std::sin(2 * kPi * n.freq / 2 * s)); // a lower voice
        }
    }
    t.normalise(0.6);
    return t;
}

// Countdown: a dry wooden tick.
Track tick()
{
    Track t(0.1);
    Rng rng(112);
    t.bell(0.0, 1800.0, {{1.0, 1.0, 70.0}, {2.3, 0.4, 110.0}}, 0.1, 1.0, 0.0005);
    t.burst(0.0, 0.02, 4000, 1.2, 0.5, 300, rng);
    t.normalise(0.55);
    return t;
}

// Time out: a deep gong with inharmonic, slowly beating partials.
Track gong()
{
    Track t(2.6);
    t.bell(0.0, 98.0,
        {{1.0, 1.0, 1.1}, {1.52, 0.7, 1.4}, {1.98, 0.45, 1.8}, {2.44, 0.35, 2.2}, {3.17, 0.25, 2.8},
            {4.13, 0.15, 3.6}, {1.006, 0.6, 1.0}},
        2.6, 1.0, 0.004);
    Rng rng(113);
    t.burst(0.0, 0.06, 600, 0.8, 0.6, 60, rng);
    t.normalise(0.7);
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const Args args = parseArgs(argc, argv);
    struct Sound {
        int id;
        Track (*make)();
    };
    const Sound sounds[] = {{101, shuffle}, {106, deal}, {107, swish}, {102, win}, {103, lose},
        {104, hiscore}, {105, fanfare}, {112, tick}, {113, gong}};
    QDir().mkpath(args.out);
    for (const Sound& s : sounds) {
        QFile f(QStringLiteral("%1/%2.wav").arg(args.out).arg(s.id));
        const QByteArray bytes = encodeWav(s.make().finish());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "zxartgen_sounds: cannot write %s\n", qPrintable(f.fileName()));
            return 1;
        }
    }
    return 0;
}
