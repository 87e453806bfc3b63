// The welding guide's reference tables and rules: current ranges, the duty-cycle estimate, the
// search form of a text and the advice for a pair no rule covers.
#include "screens/metal/welding_filler_guide_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"

#include <algorithm>
#include <cmath>

using welding::BaseMaterial;
using welding::FillerRec;
using welding::WeldProcess;

std::optional<WeldingFillerGuideScreen::Range> WeldingFillerGuideScreen::smawRange(const QString &electrode,
                                                                                   double diameter)
{
    struct Row
    {
        double dia;
        Range e6013, e7018, e6010;
    };
    static const Row rows[] = {
        {2.0, {40, 70}, {50, 80}, {35, 65}},       {2.5, {60, 90}, {70, 100}, {50, 85}},
        {3.2, {90, 130}, {100, 150}, {80, 120}},   {4.0, {130, 180}, {140, 200}, {110, 170}},
        {5.0, {170, 240}, {180, 260}, {150, 230}},
    };
    for (const Row &r : rows) {
        if (r.dia != diameter)
            continue;
        if (electrode == u"E6013")
            return r.e6013;
        if (electrode == u"E7018")
            return r.e7018;
        if (electrode == u"E6010/11")
            return r.e6010;
    }
    return std::nullopt;
}

std::optional<WeldingFillerGuideScreen::Range> WeldingFillerGuideScreen::tigRange(bool ac, double diameter)
{
    struct Row
    {
        double dia;
        Range dcen, ac;
    };
    static const Row rows[] = {
        {1.0, {10, 80}, {10, 60}},    {1.6, {40, 150}, {30, 120}},  {2.4, {80, 250}, {70, 220}},
        {3.2, {150, 350}, {140, 320}}, {4.0, {220, 450}, {200, 400}},
    };
    for (const Row &r : rows)
        if (r.dia == diameter)
            return ac ? r.ac : r.dcen;
    return std::nullopt;
}

std::optional<double> WeldingFillerGuideScreen::estimateDuty(const QString &rated, const QString &ratedDuty,
                                                            const QString &desired)
{
    const auto parse = [](const QString &t) { return core::parseDecimalComma(t.trimmed()); };
    const std::optional<double> ir = parse(rated);
    const std::optional<double> xr = parse(ratedDuty);
    const std::optional<double> i = parse(desired);
    if (!ir || !xr || !i)
        return std::nullopt;
    // A value that is not finite gives no estimate.
    if (!std::isfinite(*ir) || !std::isfinite(*xr) || !std::isfinite(*i))
        return std::nullopt;
    if (!(*ir > 0) || !(*i > 0))
        return std::nullopt;
    const double ratio = *ir / *i;
    const double x = *xr * ratio * ratio;
    if (!std::isfinite(x))
        return std::nullopt;
    return std::clamp(x, 0.0, 100.0);
}

QString WeldingFillerGuideScreen::norm(const QString &text)
{
    QString out;
    for (QChar c : text.toLower())
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'/' || c == u'-' || c == u'_')
            out.append(c);
    return out;
}

WeldingFillerGuideScreen::PairAdvice WeldingFillerGuideScreen::fallbackAdvice(const AppLocalizations &l,
                                                                            const BaseMaterial &a,
                                                                            const BaseMaterial &b)
{
    const auto containsAny = [](const QString &text, std::initializer_list<const char16_t *> words) {
        for (const char16_t *w : words)
            if (text.contains(QStringView(w)))
                return true;
        return false;
    };
    const auto stainless = [&](const BaseMaterial &m) {
        return m.group.toLower().contains(u"stainless") || containsAny(m.name.toLower(), {u"smo", u"aisi", u"inox", u"paslanmaz"});
    };
    const auto carbonOrAlloy = [&](const BaseMaterial &m) {
        return containsAny(m.group.toLower(), {u"carbon", u"crmo", u"low_alloy", u"alloy"});
    };
    const auto highAlloy = [&](const BaseMaterial &m) {
        return m.group.toLower().contains(u"super")
               || containsAny(m.name.toLower(), {u"254", u"6mo", u"1.4547", u"1.4529", u"smo"});
    };
    const auto rec = [](WeldProcess p, const QString &aws, const QString &gas, const QString &why,
                        const QStringList &alternatives) { return FillerRec{p, aws, gas, why, alternatives}; };

    if ((stainless(a) && carbonOrAlloy(b)) || (stainless(b) && carbonOrAlloy(a))) {
        if ((stainless(a) && highAlloy(a)) || (stainless(b) && highAlloy(b)))
            return {l.weld_fallback_highalloy_notes(),
                    {rec(WeldProcess::gtaw, u"ERNiCrMo-3 (625) / ERNiCr-3 (82)"_qs, u"Ar"_qs,
                         l.weld_fallback_highalloy_why_gtaw(),
                         {u"ER309L (servise bağlı)"_qs, u"ER312 (bilinmeyen/sert geçişler)"_qs}),
                     rec(WeldProcess::smaw, u"ENiCrMo-3 (625) / ENiCrFe-3 (82)"_qs, u"-"_qs,
                         l.weld_fallback_highalloy_why_smaw(), {u"E309L-16 (servise bağlı)"_qs, u"E312-16"_qs})}};
        return {l.weld_fallback_ss_to_cs_notes(),
                {rec(WeldProcess::gtaw, u"ER309L"_qs, u"Ar"_qs, l.weld_fallback_ss_to_cs_why_gtaw(),
                     {u"ER312"_qs, u"ERNiCr-3 (82)"_qs, u"ERNiCrMo-3 (625)"_qs}),
                 rec(WeldProcess::smaw, u"E309L-16"_qs, u"-"_qs, l.weld_fallback_ss_to_cs_why_smaw(),
                     {u"E312-16"_qs, u"ENiCrFe-3 (82)"_qs, u"ENiCrMo-3 (625)"_qs})}};
    }
    if (a.group.toLower().contains(u"carbon") && b.group.toLower().contains(u"carbon"))
        return {l.weld_fallback_cs_to_cs_notes(),
                {rec(WeldProcess::gmaw, u"ER70S-6"_qs, u"Ar/CO₂"_qs, l.weld_fallback_cs_to_cs_why_gmaw(),
                     {u"ER70S-3"_qs}),
                 rec(WeldProcess::smaw, u"E7018"_qs, u"-"_qs, l.weld_fallback_cs_to_cs_why_smaw(),
                     {u"E6013 (ince işler/pozisyon)"_qs})}};
    return {l.weld_fallback_default_notes(),
            {rec(WeldProcess::gtaw, u"ER312"_qs, u"Ar"_qs, l.weld_fallback_default_why_gtaw(),
                 {u"ER309L"_qs, u"ERNiCr-3 (82) / ERNiCrMo-3 (625)"_qs})}};
}
