// Fonts: descriptions resolved to Qt fonts, the handheld's dialog font, and fonts registered for
// the process through Qt's application font database.

#include "platform/ui/Platform_qt.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The handheld's "System" face is drawn with Liberation Sans, whose metrics are those of the
// sans-serif face such devices used.
const char* const kSystemFamily = "Liberation Sans";

bool IsSystemFace(const QString& face)
{
    return face.isEmpty() || face.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 ||
           face.compare(QLatin1String("MS Shell Dlg"), Qt::CaseInsensitive) == 0;
}

// How many em pixels a face draws per pixel of its cell (ascent plus descent), by family, weight
// and slant.
std::map<QString, double>& EmPerCellCache()
{
    static std::map<QString, double> cache;
    return cache;
}

uint16_t BigEndian16(const QByteArray& table, int offset)
{
    return static_cast<uint16_t>((static_cast<uint8_t>(table[offset]) << 8) | static_cast<uint8_t>(table[offset + 1]));
}

// The face's em over its cell height. The cell is what the handheld measured a font height by:
// the Windows ascent and descent of the face's OS/2 table, in the units of its head table. A face
// without those tables (a bitmap face) falls back to Qt's own ascent and descent.
double EmPerCell(const QFont& font)
{
    auto& cache = EmPerCellCache();
    const QString key = font.family() + QLatin1Char('/') + QString::number(font.weight()) +
                        (font.italic() ? QLatin1String("i") : QLatin1String(""));
    auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    double ratio = 0;
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray head = raw.isValid() ? raw.fontTable("head") : QByteArray();
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    if (head.size() >= 20 && os2.size() >= 78) {
        const int unitsPerEm = BigEndian16(head, 18);
        const int cell = BigEndian16(os2, 74) + BigEndian16(os2, 76);
        if (unitsPerEm > 0 && cell > 0)
            ratio = static_cast<double>(unitsPerEm) / cell;
    }
    if (ratio <= 0) {
        QFont probe(font);
        probe.setPixelSize(100);
        const QFontMetricsF metrics(probe);
        const double cell = metrics.ascent() + metrics.descent();
        ratio = cell > 0 ? 100.0 / cell : 1.0;
    }
    cache[key] = ratio;
    return ratio;
}

struct RegisteredFont {
    int fontId = -1;
    int count = 0;
    int faces = 0;
};
std::map<QString, RegisteredFont>& RegisteredFonts()
{
    static std::map<QString, RegisteredFont> fonts;
    return fonts;
}

} // namespace

bool CFont::CreateFont(int height, const String& faceName, int weight, bool italic)
{
    if (faceName.IsEmpty())
        return false;
    m_height = height;
    m_faceName = faceName;
    m_weight = weight;
    m_italic = italic;
    return true;
}

QFont ToQFont(const CFont& font, const QFont& fallback)
{
    if (font.IsDefault())
        return fallback;
    QString face = ToQString(font.GetFaceName());
    QFont result(IsSystemFace(face) ? QString::fromLatin1(kSystemFamily) : face);
    result.setWeight(font.GetWeight() >= CFont::WeightBold ? QFont::Bold : QFont::Normal);
    result.setItalic(font.IsItalic());
    // Pixel fonts are drawn without hinting differences between machines.
    result.setHintingPreference(QFont::PreferFullHinting);
    // Qt sizes a font by its em. A negative height is the em already; a positive one is the
    // cell, which holds more than the em, so the em is the cell scaled by the face's proportion
    // (a "Courier New" of height 16 draws its characters at 14 pixels, as on the handheld).
    const int height = font.GetHeight();
    if (height < 0)
        result.setPixelSize(-height);
    else if (height > 0)
        result.setPixelSize(std::max(1, static_cast<int>(std::lround(height * EmPerCell(result)))));
    else if (fallback.pixelSize() > 0)
        result.setPixelSize(fallback.pixelSize());
    return result;
}

CFont FromQFont(const QFont& font)
{
    // The em as a character height, so that a font read from a control and given to another
    // draws at the same size.
    const int em = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return CFont(-em, FromQString(font.family()),
                 font.weight() >= QFont::Bold ? CFont::WeightBold : CFont::WeightNormal, font.italic());
}

QFont DialogFont(const QString& face, int pointSize)
{
    QFont font(IsSystemFace(face) ? QString::fromLatin1(kSystemFamily) : face);
    // The handheld drew its dialog fonts two pixels taller than their point size.
    font.setPixelSize(pointSize > 0 ? pointSize + 2 : 10);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void DialogBaseUnits(const QString& face, int pointSize, double& baseX, double& baseY)
{
    if (IsSystemFace(face)) {
        // The handheld's system face: at 8 points a 147 × 165 unit dialog fills the 240 × 294
        // pixels above a command bar; each further point adds what its 10-point dialogs need to
        // keep 134 × 150 units of controls on the same screen (the related dialog's translation
        // frame ends 150 units down).
        int points = pointSize > 0 ? pointSize : 8;
        baseX = 240.0 * 4 / 147 + (points - 8) * 0.235;
        baseY = 294.0 * 8 / 165 + (points - 8) * 0.7125;
        return;
    }
    QFontMetricsF metrics(DialogFont(face, pointSize));
    baseX = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
    baseY = metrics.height();
}

int AddFontResource(const String& path)
{
    QString key = ToQString(path);
    auto& fonts = RegisteredFonts();
    auto found = fonts.find(key);
    if (found != fonts.end()) {
        ++found->second.count;
        return found->second.faces;
    }
    int id = QFontDatabase::addApplicationFont(key);
    if (id < 0)
        return 0;
    // A face name may now resolve to the new face.
    EmPerCellCache().clear();
    RegisteredFont entry;
    entry.fontId = id;
    entry.count = 1;
    entry.faces = static_cast<int>(QFontDatabase::applicationFontFamilies(id).size());
    if (entry.faces == 0)
        entry.faces = 1;
    fonts[key] = entry;
    return entry.faces;
}

bool RemoveFontResource(const String& path)
{
    auto& fonts = RegisteredFonts();
    auto found = fonts.find(ToQString(path));
    if (found == fonts.end())
        return false;
    if (--found->second.count == 0) {
        QFontDatabase::removeApplicationFont(found->second.fontId);
        fonts.erase(found);
        EmPerCellCache().clear();
    }
    return true;
}

void BroadcastFontChange()
{
    if (QWidget* screen = GetScreenWidget())
        screen->update();
}
