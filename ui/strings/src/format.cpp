// Formatting of the string table's texts: a printf-like subset with the
// defaults those texts were written for (%f has two decimals) and the
// user's decimal separator.
#include "zx/ui/strings.h"

#include <cmath>
#include <vector>

namespace zx::ui {

namespace {

// A Width or Precision of -1 means it was not given; Type keeps the letter's case as written.
struct TConversion {
    bool LeftAlign = false;
    int Width = -1;
    int Precision = -1;
    QChar Type;
};

// Doubles are rounded to the nearest integer (2.5 gives 3). Non-finite values, and values beyond
// about ±9.2e18 that would overflow int64, give 0 but still succeed. A string argument fails.
std::int64_t AsInteger(const TFormatArg& arg, bool& ok)
{
    ok = true;
    if (const auto* i = std::get_if<std::int64_t>(&arg.Value())) return *i;
    if (const auto* d = std::get_if<double>(&arg.Value())) {
        if (std::isfinite(*d) && std::fabs(*d) < 9.2e18) return static_cast<std::int64_t>(std::llround(*d));
        return 0;
    }
    ok = false;
    return 0;
}

double AsDouble(const TFormatArg& arg, bool& ok)
{
    ok = true;
    if (const auto* d = std::get_if<double>(&arg.Value())) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&arg.Value())) return static_cast<double>(*i);
    ok = false;
    return 0;
}

QString Digits(std::uint64_t magnitude, int base, int minDigits)
{
    // Hex digits are upper case: Digits(255, 16, 4) gives "00FF".
    QString s = QString::number(magnitude, base).toUpper();
    if (minDigits > s.size()) s.prepend(QString(minDigits - s.size(), QLatin1Char('0')));
    return s;
}

QString Fixed(double v, char form, int precision, const QLocale& locale, bool grouped)
{
    if (!std::isfinite(v))
        return std::isnan(v) ? QStringLiteral("NAN")
                             : (v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"));
    QLocale fmt = locale;
    // Only %n asks for grouping; every other form omits the group separator.
    fmt.setNumberOptions(grouped ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    return fmt.toString(v, form, precision);
}

// Renders one specifier; false when the argument cannot serve it.
bool Render(const TConversion& conv, const TFormatArg& arg, const QLocale& locale, QString& out)
{
    bool ok = false;
    // Lower-casing lets "%D" work like "%d".
    switch (conv.Type.toLower().unicode()) {
    case 'd':
    case 'u': {
        const std::int64_t v = AsInteger(arg, ok);
        if (!ok) return false;
        // The magnitude is negated in unsigned arithmetic, so even INT64_MIN does not overflow. -5
        // with precision 3 gives "-005".
        const std::uint64_t mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        out = (v < 0 ? QStringLiteral("-") : QString()) + Digits(mag, 10, conv.Precision);
        return true;
    }
    case 'x': {
        const std::int64_t v = AsInteger(arg, ok);
        if (!ok) return false;
        // Negative numbers print as their 32-bit (or 64-bit) two's complement.
        const std::uint64_t bits
            = (v >= INT32_MIN && v < 0) ? static_cast<std::uint32_t>(v) : static_cast<std::uint64_t>(v);
        out = Digits(bits, 16, conv.Precision);
        return true;
    }
    case 'f':
    case 'n':
    case 'e':
    case 'g': {
        const double v = AsDouble(arg, ok);
        if (!ok) return false;
        // %n uses the fixed form with group separators: 1234.5 in an English locale gives
        // "1,234.50".
        const char form = conv.Type.toLower().unicode() == 'n' ? 'f' : char(conv.Type.toLower().unicode());
        const int precision = conv.Precision >= 0 ? conv.Precision : (form == 'g' ? 15 : 2);
        out = Fixed(v, form, precision, locale, conv.Type.toLower() == QLatin1Char('n'));
        return true;
    }
    case 's': {
        const auto* s = std::get_if<QString>(&arg.Value());
        if (!s) return false;
        // %s accepts only string arguments; a number fails, so the specifier stays in the output.
        out = conv.Precision >= 0 ? s->left(conv.Precision) : *s;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

QString Format(const QString& format, std::initializer_list<TFormatArg> args, const QLocale& locale)
{
    // Copied into a vector so arguments can be reached by index.
    const std::vector<TFormatArg> list(args);
    std::size_t next = 0;
    QString result;
    result.reserve(format.size() + 16);
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format[i];
        if (c != QLatin1Char('%')) {
            result += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == QLatin1Char('%')) {
            result += QLatin1Char('%');
            i += 2;
            continue;
        }
        const qsizetype start = i++;
        TConversion conv;
        if (i < n && format[i] == QLatin1Char('-')) {
            conv.LeftAlign = true;
            ++i;
        }
        auto number = [&](int& into) {
            int v = -1;
            while (i < n && format[i].isDigit() && format[i].unicode() < 128) {
                v = (v < 0 ? 0 : v) * 10 + (format[i].unicode() - '0');
                // With the cap, "%99999d" pads to at most 1000 characters.
                if (v > 1000) v = 1000; // a wild width must not exhaust memory
                ++i;
            }
            into = v;
        };
        number(conv.Width);
        if (i < n && format[i] == QLatin1Char('.')) {
            ++i;
            number(conv.Precision);
            // A '.' without digits means precision 0, so "%.f" prints no decimals.
            if (conv.Precision < 0) conv.Precision = 0;
        }
        QString piece;
        // A format that ends inside a specifier has no type letter; its text is copied through to
        // the end.
        const bool known = i < n;
        if (known) conv.Type = format[i];
        // A failing specifier does not consume its argument: Format("%s %d", {5}) keeps "%s" and
        // gives "%s 5".
        if (!known || next >= list.size() || !Render(conv, list[next], locale, piece)) {
            // Keep the faulty specifier visible rather than guessing.
            const qsizetype end = known ? i + 1 : n;
            result += format.mid(start, end - start);
            i = end;
            continue;
        }
        ++next;
        ++i;
        // Width only pads with spaces; a piece longer than Width is not cut.
        if (conv.Width > piece.size()) {
            const QString pad(conv.Width - piece.size(), QLatin1Char(' '));
            piece = conv.LeftAlign ? piece + pad : pad + piece;
        }
        result += piece;
    }
    return result;
}

QString FmtLoadStr(int id, std::initializer_list<TFormatArg> args, const QLocale& locale)
{
    return Format(LoadStr(id), args, locale);
}

} // namespace zx::ui
