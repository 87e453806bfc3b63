#include "ui/kernel/icon.h"

#include "ui/theme/theme.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QPixmapCache>

#include <array>

namespace ui {
namespace {

struct Named
{
    const char *name;
    char32_t codePoint;
};

// Code points of the Material Icons fonts (the same in the filled, outlined and round files).
constexpr Named kMaterial[] = {
    {"ac_unit", 0xEB3B}, {"access_time", 0xE192}, {"account_tree", 0xE97A}, {"add", 0xE145},
    {"add_circle", 0xE147}, {"add_location", 0xE567}, {"air", 0xEFD8}, {"analytics", 0xEF3E}, {"apps", 0xE5C3},
    {"architecture", 0xEA3B}, {"auto_fix_high", 0xE663}, {"arrow_back", 0xE5C4}, {"arrow_downward", 0xE5DB}, {"arrow_drop_down", 0xE5C5},
    {"arrow_drop_up", 0xE5C7}, {"arrow_forward", 0xE5C8}, {"arrow_upward", 0xE5D8}, {"article", 0xEF42},
    {"assignment", 0xE85D}, {"assignment_turned_in", 0xE862}, {"auto_graph", 0xE4FB}, {"av_timer", 0xE01B},
    {"balance", 0xEAF6}, {"bar_chart", 0xE26B}, {"battery_alert", 0xE19C}, {"battery_charging_full", 0xE1A3},
    {"battery_full", 0xE1A4}, {"battery_saver", 0xEFDE}, {"battery_std", 0xE1A5}, {"biotech", 0xEA3A},
    {"block", 0xE14B}, {"blur_circular", 0xE3A2}, {"bolt", 0xEA0B}, {"bookmark", 0xE866}, {"broken_image", 0xE3AD},
    {"bookmark_border", 0xE867}, {"bubble_chart", 0xE6DD}, {"bug_report", 0xE868}, {"build", 0xE869},
    {"cable", 0xEFE6}, {"calculate", 0xEA5F}, {"calendar_today", 0xE935}, {"call_split", 0xE0B6},
    {"camera_alt", 0xE3B0}, {"cancel", 0xE5C9}, {"category", 0xE574}, {"change_circle", 0xE2E7},
    {"check", 0xE5CA}, {"check_box", 0xE834}, {"check_box_outline_blank", 0xE835}, {"check_circle", 0xE86C},
    {"check_circle_outline", 0xE92D}, {"checklist", 0xE6B1}, {"chevron_left", 0xE5CB},
    {"chevron_right", 0xE5CC},
    {"cleaning_services", 0xF0FF}, {"clear", 0xE14C}, {"close", 0xE5CD}, {"cloud", 0xE2BD}, {"code", 0xE86F},
    {"compress", 0xE94D}, {"construction", 0xEA3C}, {"contact_mail", 0xE0D0}, {"content_copy", 0xE14D},
    {"content_paste", 0xE14F}, {"copy_all", 0xE2EC}, {"crop_16_9", 0xE3BC}, {"crop_square", 0xE3C6}, {"dangerous", 0xE99A}, {"dark_mode", 0xE51C},
    {"dashboard", 0xE871}, {"date_range", 0xE916}, {"delete", 0xE872}, {"delete_forever", 0xE92B}, {"delete_outline", 0xE92E}, {"delete_sweep", 0xE16C},
    {"description", 0xE873}, {"device_thermostat", 0xE1FF}, {"dns", 0xE875}, {"document_scanner", 0xE5FA}, {"done", 0xE876},
    {"done_all", 0xE877}, {"download", 0xF090}, {"eco", 0xEA35}, {"edit", 0xE3C9}, {"edit_note", 0xE745},
    {"electric_bolt", 0xEC1C}, {"electric_meter", 0xEC1B}, {"electrical_services", 0xF102}, {"email", 0xE0BE},
    {"energy_savings_leaf", 0xEC1A}, {"engineering", 0xEA3D}, {"error", 0xE000}, {"error_outline", 0xE001},
    {"event", 0xE878}, {"expand_less", 0xE5CE}, {"expand_more", 0xE5CF}, {"exposure_zero", 0xE3CF}, {"fact_check", 0xF0C5},
    {"factory", 0xEBBC}, {"favorite", 0xE87D}, {"favorite_border", 0xE87E}, {"file_download", 0xE2C4},
    {"file_upload", 0xE2C6}, {"filter_alt", 0xEF4F}, {"filter_list", 0xE152}, {"find_in_page", 0xE880}, {"flag", 0xE153},
    {"fire_extinguisher", 0xF1D8}, {"flare", 0xE3E4}, {"flash_off", 0xE3E6}, {"flash_on", 0xE3E7},
    {"folder", 0xE2C7}, {"folder_open", 0xE2C8}, {"fullscreen", 0xE5D0}, {"functions", 0xE24A},
    {"gas_meter", 0xEC19}, {"gpp_bad", 0xF012}, {"gpp_good", 0xF013}, {"graphic_eq", 0xE1B8},
    {"grid_on", 0xE3EC}, {"grid_view", 0xE9B0}, {"group", 0xE7EF}, {"handyman", 0xF10B}, {"hardware", 0xEA59},
    {"health_and_safety", 0xE1D5}, {"heat_pump", 0xEC18}, {"height", 0xEA16}, {"help", 0xE887},
    {"help_outline", 0xE8FD}, {"history", 0xE889}, {"home", 0xE88A}, {"hourglass_bottom", 0xEA5C},
    {"hourglass_empty", 0xE88B}, {"image", 0xE3F4}, {"info", 0xE88E}, {"info_outline", 0xE88F},
    {"insert_chart", 0xE24B}, {"inventory_2", 0xE1A1}, {"ios_share", 0xE6B8}, {"key", 0xE73C}, {"keyboard_arrow_down", 0xE313},
    {"keyboard_arrow_left", 0xE314}, {"keyboard_arrow_right", 0xE315}, {"keyboard_arrow_up", 0xE316},
    {"label", 0xE892}, {"language", 0xE894}, {"launch", 0xE895}, {"light_mode", 0xE518},
    {"lightbulb", 0xE0F0}, {"linear_scale", 0xE260}, {"link", 0xE157}, {"list", 0xE896},
    {"local_fire_department", 0xEF55}, {"local_gas_station", 0xE546}, {"location_on", 0xE0C8},
    {"lock", 0xE897}, {"lock_open", 0xE898}, {"mail", 0xE158}, {"manage_search", 0xF02F}, {"map", 0xE55B},
    {"medical_services", 0xF109}, {"memory", 0xE322}, {"menu", 0xE5D2}, {"menu_book", 0xEA19},
    {"more_horiz", 0xE5D3}, {"more_vert", 0xE5D4}, {"multiline_chart", 0xE6DF}, {"new_releases", 0xE031},
    {"nights_stay", 0xEA46}, {"note", 0xE06F}, {"notes", 0xE26C}, {"notification_important", 0xE004},
    {"offline_bolt", 0xE932}, {"oil_barrel", 0xEC15}, {"opacity", 0xE91C}, {"open_in_new", 0xE89E},
    {"palette", 0xE40A}, {"pause", 0xE034}, {"percent", 0xEB58}, {"phone", 0xE0CD}, {"photo_camera", 0xE412},
    {"photo_library", 0xE413},
    {"picture_as_pdf", 0xE415}, {"pie_chart", 0xE6C4}, {"play_arrow", 0xE037}, {"play_circle_outline", 0xE039}, {"plumbing", 0xF107},
    {"polymer", 0xE8AB}, {"power", 0xE63C}, {"power_settings_new", 0xE8AC},
    {"precision_manufacturing", 0xF049}, {"preview", 0xF1C5}, {"print", 0xE8AD}, {"priority_high", 0xE645},
    {"privacy_tip", 0xF0DC}, {"propane_tank", 0xEC13}, {"psychology_alt", 0xF8EA}, {"public", 0xE80B},
    {"qr_code", 0xEF6B}, {"radio_button_checked", 0xE837}, {"radio_button_unchecked", 0xE836},
    {"redo", 0xE15A}, {"refresh", 0xE5D5}, {"remove", 0xE15B}, {"remove_circle", 0xE15C}, {"replay", 0xE042},
    {"report", 0xE160}, {"report_problem", 0xE8B2}, {"restart_alt", 0xF053}, {"rotate_right", 0xE41A},
    {"rule", 0xF1C2}, {"save", 0xE161}, {"scale", 0xEB5F}, {"schedule", 0xE8B5}, {"schema", 0xE4FD},
    {"science", 0xEA4B}, {"score", 0xE269}, {"search", 0xE8B6}, {"search_off", 0xEA76}, {"security", 0xE32A}, {"send", 0xE163},
    {"sensors", 0xE51E}, {"settings", 0xE8B8}, {"settings_input_component", 0xE8C0},
    {"settings_suggest", 0xF05E}, {"share", 0xE80D}, {"shield", 0xE9E0}, {"shield_moon", 0xEAA9},
    {"show_chart", 0xE6E1}, {"solar_power", 0xEC0F}, {"sort", 0xE164}, {"space_bar", 0xE256},
    {"speed", 0xE9E4}, {"soup_kitchen", 0xE7D3}, {"square_foot", 0xEA49}, {"ssid_chart", 0xEB66}, {"stacked_bar_chart", 0xE9E6},
    {"stacked_line_chart", 0xF22B}, {"star", 0xE838}, {"star_border", 0xE83A}, {"stop", 0xE047},
    {"straighten", 0xE41C}, {"summarize", 0xF071}, {"sunny", 0xE81A}, {"swap_calls", 0xE0D7},
    {"swap_horiz", 0xE8D4}, {"swap_vert", 0xE8D5}, {"sync", 0xE627}, {"table_chart", 0xE265}, {"tag", 0xE9EF},
    {"thermostat", 0xF076}, {"timelapse", 0xE422}, {"timeline", 0xE922}, {"timer", 0xE425},
    {"timer_off", 0xE426}, {"title", 0xE264}, {"today", 0xE8DF}, {"toggle_off", 0xE9F5},
    {"toggle_on", 0xE9F6}, {"translate", 0xE8E2}, {"travel_explore", 0xE2DB}, {"trending_down", 0xE8E3},
    {"trending_up", 0xE8E5}, {"troubleshoot", 0xE1D2}, {"tune", 0xE429}, {"undo", 0xE166},
    {"unfold_more", 0xE5D7}, {"update", 0xE923}, {"upload_file", 0xE9FC}, {"usb", 0xE1E0},
    {"verified", 0xEF76}, {"view_list", 0xE8EF}, {"view_module", 0xE8F0}, {"visibility", 0xE8F4},
    {"visibility_off", 0xE8F5}, {"warning", 0xE002}, {"warning_amber", 0xF083}, {"water", 0xF084},
    {"water_drop", 0xE798}, {"waterfall_chart", 0xEA00}, {"waves", 0xE176}, {"wb_cloudy", 0xE42D},
    {"wb_sunny", 0xE430}, {"whatshot", 0xE80E}, {"zoom_in", 0xE8FF}, {"zoom_out", 0xE900},
    // Shapes of the metal weight calculator.
    {"change_history", 0xE86B}, {"circle", 0xEF4A}, {"data_array", 0xEAD1}, {"details", 0xE3C8}, {"donut_small", 0xE918},
    {"hexagon", 0xEB39}, {"rectangle", 0xEB54}, {"signal_cellular_4_bar", 0xE1C8}, {"trip_origin", 0xE57B},
    {"view_day", 0xE8ED},
};

const QHash<QString, char32_t> &table()
{
    static const QHash<QString, char32_t> hash = [] {
        QHash<QString, char32_t> h;
        h.reserve(int(std::size(kMaterial)));
        for (const Named &n : kMaterial)
            h.insert(QString::fromLatin1(n.name), n.codePoint);
        return h;
    }();
    return hash;
}

// Splits "x_outlined" / "x_rounded" into the base name and its style.
std::pair<QStringView, Icon::Style> splitStyle(QStringView name)
{
    if (name.endsWith(u"_outlined"))
        return {name.chopped(9), Icon::Style::Outlined};
    if (name.endsWith(u"_rounded"))
        return {name.chopped(8), Icon::Style::Round};
    if (name.endsWith(u"_sharp"))
        return {name.chopped(6), Icon::Style::Filled};
    return {name, Icon::Style::Filled};
}

char32_t lookup(QStringView baseName)
{
    return table().value(baseName.toString(), 0);
}

// Whether the variant font has the glyph; a few new icons exist only in the filled font. The
// answers are kept, not the font: a font held here would keep its whole face loaded.
bool variantHas(Icon::Style style, char32_t codePoint)
{
    static std::array<QHash<char32_t, bool>, 3> known;
    QHash<char32_t, bool> &answers = known[std::size_t(style)];
    if (const auto it = answers.constFind(codePoint); it != answers.cend())
        return *it;
    QFont f(Icon::family(style));
    f.setStyleStrategy(QFont::NoFontMerging);
    f.setPixelSize(24);
    const bool has = QFontMetrics(f).inFontUcs4(codePoint);
    answers.insert(codePoint, has);
    return has;
}

} // namespace

Icon Icon::material(QStringView name)
{
    const auto [base, style] = splitStyle(name);
    return material(base, style);
}

Icon Icon::material(QStringView baseName, Style style)
{
    Icon icon;
    const char32_t cp = lookup(baseName);
    if (cp == 0) {
        qWarning("ui::Icon: unknown Material icon \"%s\"", qPrintable(baseName.toString()));
        return icon;
    }
    icon.m_source = Source::Material;
    icon.m_codePoint = cp;
    icon.m_style = (style == Style::Filled || variantHas(style, cp)) ? style : Style::Filled;
    return icon;
}

Icon Icon::fontAwesome(char32_t codePoint)
{
    Icon icon;
    icon.m_source = Source::FontAwesome;
    icon.m_codePoint = codePoint;
    return icon;
}

Icon Icon::text(const QString &glyph, int weight)
{
    Icon icon;
    if (glyph.isEmpty())
        return icon;
    icon.m_source = Source::Text;
    icon.m_text = glyph;
    icon.m_weight = weight;
    return icon;
}

QString Icon::glyphText() const
{
    if (m_source == Source::Text)
        return m_text;
    if (m_codePoint == 0)
        return {};
    const char32_t cp = m_codePoint;
    return QString::fromUcs4(&cp, 1);
}

QFont Icon::font(int pixelSize) const
{
    QFont f;
    switch (m_source) {
    case Source::Material:
        f = QFont(family(m_style));
        f.setStyleStrategy(QFont::NoFontMerging);
        break;
    case Source::FontAwesome:
        f = QFont(fontAwesomeFamily());
        f.setStyleName(u"Solid"_qs);
        f.setWeight(QFont::Black);
        f.setStyleStrategy(QFont::NoFontMerging);
        break;
    case Source::Text:
        f = theme::bodyFont();
        f.setWeight(QFont::Weight(m_weight));
        break;
    case Source::None:
        break;
    }
    f.setPixelSize(qMax(1, pixelSize));
    return f;
}

namespace {

// The pixel size of the icon faces that the sizes drawn are scaled from.
constexpr int kFaceSize = 48;

} // namespace

void Icon::paint(QPainter &painter, const QRectF &rect, const QColor &color, bool mirrored) const
{
    if (isNull() || rect.isEmpty())
        return;
    const qreal side = qMin(rect.width(), rect.height());
    QRectF box(0, 0, side, side);
    box.moveCenter(rect.center());
    if (mirrored) {
        // A mirrored image of the upright glyph, so both directions look exactly alike.
        const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        painter.drawPixmap(box.topLeft(), toPixmap(qRound(side), color, true, dpr));
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(color);
    if (m_source == Source::Material) {
        // The glyph centred as a centred text line draws it, from the face of one size scaled to
        // this one: a font per size would set up a font engine per size.
        QRawFont raw = QRawFont::fromFont(font(kFaceSize));
        raw.setPixelSize(qMax(1, qRound(side)));
        const QList<quint32> glyphs = raw.glyphIndexesForString(glyphText());
        QList<QPointF> positions;
        qreal width = 0;
        for (const QPointF &advance : raw.advancesForGlyphIndexes(glyphs)) {
            positions << QPointF(width, 0);
            width += advance.x();
        }
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        const qreal height = raw.ascent() + raw.descent();
        painter.drawGlyphRun(QPointF(box.left() + (box.width() - width) / 2,
                                     box.top() + (box.height() - height) / 2 + raw.ascent()),
                             run);
    } else {
        painter.setFont(font(qRound(side)));
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, glyphText());
    }
    painter.restore();
}

QPixmap Icon::toPixmap(int size, const QColor &color, bool mirrored, qreal devicePixelRatio) const
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : qApp ? qApp->devicePixelRatio() : 1.0;
    // One pixmap per look, shared by every widget that shows it: Qt's icons keep their scaled and
    // state copies per pixmap, which would otherwise pile up with every page opened.
    const QString key = u"velmora-icon:%1:%2:%3:%4:%5:%6:%7:%8:%9"_qs.arg(int(m_source))
                            .arg(int(m_style))
                            .arg(uint(m_codePoint))
                            .arg(m_weight)
                            .arg(size)
                            .arg(color.rgba(), 0, 16)
                            .arg(int(mirrored))
                            .arg(dpr)
                            .arg(m_text);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QImage img(QSize(size, size) * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    if (size > 0) {
        QPainter p(&img);
        paint(p, QRectF(0, 0, size, size), color, false);
    }
    if (mirrored) {
        img = img.mirrored(true, false);
        img.setDevicePixelRatio(dpr);
    }
    const QPixmap pixmap = QPixmap::fromImage(img);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon Icon::toIcon(int size, const QColor &color, bool mirrored) const
{
    QIcon icon(toPixmap(size, color, mirrored));
    // Disabled: the glyph at 38 % of its colour's opacity (the style's own grey keeps white white).
    QColor faded = color;
    faded.setAlphaF(float(color.alphaF() * 0.38));
    icon.addPixmap(toPixmap(size, faded, mirrored), QIcon::Disabled);
    return icon;
}

char32_t Icon::codePoint(QStringView name)
{
    return lookup(splitStyle(name).first);
}

QString Icon::glyph(QStringView name)
{
    const char32_t cp = codePoint(name);
    return cp ? QString::fromUcs4(&cp, 1) : QString();
}

QStringList Icon::names()
{
    QStringList out;
    out.reserve(int(std::size(kMaterial)));
    for (const Named &n : kMaterial)
        out << QString::fromLatin1(n.name);
    return out;
}

QString Icon::family(Style style)
{
    switch (style) {
    case Style::Outlined: {
        const QString &f = theme::registerFonts().materialIconsOutlined;
        return f.isEmpty() ? u"Material Icons Outlined"_qs : f;
    }
    case Style::Round: {
        const QString &f = theme::registerFonts().materialIconsRound;
        return f.isEmpty() ? u"Material Icons Round"_qs : f;
    }
    case Style::Filled:
        break;
    }
    return theme::materialIconsFamily();
}

QString Icon::fontAwesomeFamily()
{
    const QString &f = theme::fontAwesomeFamily();
    return f.isEmpty() ? u"Font Awesome 6 Free"_qs : f;
}

QPixmap Icon::pixmap(QStringView name, int size, const QColor &color, bool mirrored)
{
    return material(name).toPixmap(size, color, mirrored);
}

QIcon Icon::qicon(QStringView name, int size, const QColor &color, bool mirrored)
{
    return material(name).toIcon(size, color, mirrored);
}

} // namespace ui
