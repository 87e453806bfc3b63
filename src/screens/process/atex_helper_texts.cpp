#include "screens/process/atex_helper_screen_parts.h"

#include "l10n/app_localizations.h"

using atex::Note;
using atex::NoteKey;

namespace {

QString noteText(const AppLocalizations &l, const Note &n)
{
    const QStringList &a = n.args;
    const auto arg = [&a](int i) { return i < a.size() ? a[i] : QString(); };
    switch (n.key) {
    case NoteKey::ZoneOk:
        return l.atex_zone_ok(arg(0));
    case NoteKey::ZoneFail:
        return l.atex_zone_fail(arg(0));
    case NoteKey::ZoneFailNeed:
        return l.atex_zone_fail_need(arg(0), arg(1));
    case NoteKey::ZoneGcWeak:
        return l.atex_zone_gc_weak();
    case NoteKey::TempFail:
        return l.atex_note_temp_fail(arg(0));
    case NoteKey::TempOk:
        return l.atex_note_temp_ok(arg(0), arg(1));
    case NoteKey::AitOk:
        return l.atex_note_ait_ok(arg(0), arg(1), arg(2));
    case NoteKey::AitWarn:
        return l.atex_note_ait_warn(arg(0), arg(1));
    case NoteKey::AitRisk:
        return l.atex_note_ait_risk(arg(0), arg(1), arg(2), arg(3));
    case NoteKey::LayerHigh:
        return l.atex_note_layer_high(arg(0));
    case NoteKey::LayerWarn:
        return l.atex_note_layer_warn(arg(0));
    case NoteKey::LayerOk:
        return l.atex_note_layer_ok();
    case NoteKey::IpWarn:
        return l.atex_note_ip_warn(arg(0), arg(1));
    case NoteKey::TaActual:
        return l.atex_note_ta_actual(arg(0));
    case NoteKey::FinalDecision:
        return l.atex_note_final_decision();
    case NoteKey::Withheld:
        return l.atex_dash();
    }
    return {};
}

} // namespace

namespace atex_page {

QStringList noteTexts(const AppLocalizations &l, const atex::Suitability &s)
{
    QStringList out;
    for (const Note &n : s.notes)
        out << noteText(l, n);
    return out;
}

// ---- Descriptions --------------------------------------------------------------------------

QString groupDesc(const AppLocalizations &l, const QString &v)
{
    return v == u"I" ? l.atex_desc_group_i() : v == u"II" ? l.atex_desc_group_ii() : v;
}

QString categoryDesc(const AppLocalizations &l, const QString &v)
{
    return v == u"1" ? l.atex_desc_cat_1() : v == u"2" ? l.atex_desc_cat_2() : v == u"3" ? l.atex_desc_cat_3() : v;
}

QString mediumDesc(const AppLocalizations &l, const QString &v)
{
    return v == u"G" ? l.atex_desc_med_g() : v == u"D" ? l.atex_desc_med_d() : v;
}

QString eplDesc(const AppLocalizations &l, const QString &v)
{
    return v + u' ' + (v.startsWith(u'G') ? l.atex_epl_suffix_gas() : l.atex_epl_suffix_dust());
}

QString tempClassDesc(const AppLocalizations &l, const QString &v)
{
    for (const atex::TempClass &c : atex::tempClasses())
        if (v == QStringView(c.code))
            return l.atex_tempclass_max_surface(v, QString::number(c.maxSurfaceC));
    return v;
}

QString protectionDesc(const AppLocalizations &l, const QString &code)
{
    const std::optional<atex::ProtectionFamily> family = atex::protectionFamily(code);
    if (!family)
        return l.atex_dash();
    QString text;
    switch (*family) {
    case atex::ProtectionFamily::Flameproof: text = l.atex_prot_flameproof(); break;
    case atex::ProtectionFamily::IncreasedSafety: text = l.atex_prot_increased_safety(); break;
    case atex::ProtectionFamily::IntrinsicSafety: text = l.atex_prot_intrinsic_safety(); break;
    case atex::ProtectionFamily::Pressurized: text = l.atex_prot_pressurized(); break;
    case atex::ProtectionFamily::DustEnclosure: text = l.atex_prot_dust_enclosure(); break;
    case atex::ProtectionFamily::NonSparking: text = l.atex_prot_nonsparking(); break;
    case atex::ProtectionFamily::Oil: text = l.atex_prot_oil(); break;
    case atex::ProtectionFamily::Powder: text = l.atex_prot_powder(); break;
    case atex::ProtectionFamily::Encapsulation: text = l.atex_prot_encapsulation(); break;
    case atex::ProtectionFamily::Optical: text = l.atex_prot_optical(); break;
    }
    return l.atex_ex_prefix() + u' ' + code + u": "_qs + text;
}

QStringList checklist(const AppLocalizations &l, bool gas)
{
    if (gas)
        return {l.atex_check_gas_1(), l.atex_check_gas_2(), l.atex_check_gas_3(), l.atex_check_gas_4(),
                l.atex_check_gas_5(), l.atex_check_gas_6(), l.atex_check_gas_7()};
    return {l.atex_check_dust_1(), l.atex_check_dust_2(), l.atex_check_dust_3(), l.atex_check_dust_4(),
            l.atex_check_dust_5(), l.atex_check_dust_6(), l.atex_check_dust_7()};
}

QStringList quickReference(const AppLocalizations &l, const QString &medium)
{
    QStringList out{l.atex_ref_zone_title()};
    if (medium == u"G")
        out << l.atex_ref_zone_g_0() << l.atex_ref_zone_g_1() << l.atex_ref_zone_g_2();
    else
        out << l.atex_ref_zone_d_20() << l.atex_ref_zone_d_21() << l.atex_ref_zone_d_22();
    out << QString() << l.atex_ref_temp_title();
    for (const atex::TempClass &c : atex::tempClasses())
        out << l.atex_ref_temp_line(QString::fromUtf16(c.code), QString::number(c.maxSurfaceC));
    out << QString() << l.atex_ref_protection_title() << l.atex_ref_prot_d() << l.atex_ref_prot_e()
        << l.atex_ref_prot_i() << l.atex_ref_prot_p() << l.atex_ref_prot_t() << l.atex_ref_prot_m()
        << l.atex_ref_prot_q() << l.atex_ref_prot_n();
    out << QString() << l.atex_ref_ip_title() << l.atex_ref_ip_1x() << l.atex_ref_ip_2x() << l.atex_ref_ip_3x()
        << l.atex_ref_ip_4x() << l.atex_ref_ip_5x() << l.atex_ref_ip_6x();
    out << QString() << l.atex_ref_ip_x4() << l.atex_ref_ip_x5() << l.atex_ref_ip_x6() << l.atex_ref_ip_x7()
        << l.atex_ref_ip_x8() << l.atex_ref_dust_practical();
    return out;
}

} // namespace atex_page
