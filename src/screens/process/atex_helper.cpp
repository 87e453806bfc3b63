#include "screens/process/atex_helper.h"

#include "core/compare.h"
#include "core/decimal_text.h"

#include <QRegularExpression>

#include <cmath>

namespace atex {

Level maxLevel(Level a, Level b)
{
    return int(b) > int(a) ? b : a;
}

const std::vector<TempClass> &tempClasses()
{
    static const std::vector<TempClass> table{{u"T1", 450}, {u"T2", 300}, {u"T3", 200},
                                              {u"T4", 135}, {u"T5", 100}, {u"T6", 85}};
    return table;
}

std::optional<ProtectionFamily> protectionFamily(const QString &code)
{
    static const QList<std::pair<QStringList, ProtectionFamily>> families{
        {{u"db"_qs, u"da"_qs, u"d"_qs}, ProtectionFamily::Flameproof},
        {{u"eb"_qs, u"ec"_qs, u"e"_qs}, ProtectionFamily::IncreasedSafety},
        {{u"ia"_qs, u"ib"_qs, u"ic"_qs, u"i"_qs}, ProtectionFamily::IntrinsicSafety},
        {{u"pxb"_qs, u"px"_qs, u"py"_qs, u"pz"_qs, u"p"_qs}, ProtectionFamily::Pressurized},
        {{u"tb"_qs, u"tc"_qs, u"ta"_qs, u"t"_qs}, ProtectionFamily::DustEnclosure},
        {{u"nA"_qs, u"nC"_qs, u"nR"_qs, u"nL"_qs, u"n"_qs}, ProtectionFamily::NonSparking},
        {{u"o"_qs}, ProtectionFamily::Oil},
        {{u"q"_qs}, ProtectionFamily::Powder},
        {{u"m"_qs}, ProtectionFamily::Encapsulation},
        {{u"op is"_qs, u"op pr"_qs}, ProtectionFamily::Optical},
    };
    for (const auto &[codes, family] : families)
        if (codes.contains(code))
            return family;
    return std::nullopt;
}

namespace {

bool isGasZone(const QString &zone)
{
    return zone == u"0" || zone == u"1" || zone == u"2";
}

bool isDustZone(const QString &zone)
{
    return zone == u"20" || zone == u"21" || zone == u"22";
}

// The marking a zone needs, by zone.
QString neededMarking(const QString &zone)
{
    static const QMap<QString, QString> needs{{u"0"_qs, u"1G/Ga"_qs},  {u"1"_qs, u"2G/Gb"_qs},
                                              {u"2"_qs, u"3G/Gc"_qs},  {u"20"_qs, u"1D/Da"_qs},
                                              {u"21"_qs, u"2D/Db"_qs}, {u"22"_qs, u"3D/Dc"_qs}};
    return needs.value(zone);
}

// The zone table for a zone of the marking's own medium.
Suitability judgeZone(const QString &zone, const QString &category, const QString &epl, bool gas)
{
    bool ok = false;
    int cat = category.toInt(&ok);
    if (!ok)
        cat = 9;
    Suitability r;
    bool passes = false;
    bool withNeed = false;
    const auto eplIn = [&epl](std::initializer_list<const char16_t *> list) {
        for (const char16_t *e : list)
            if (epl == QStringView(e))
                return true;
        return false;
    };
    if (gas && zone == u"0") {
        passes = cat == 1 || eplIn({u"Ga"});
        withNeed = true;
    } else if (gas && zone == u"1") {
        passes = cat <= 2 || eplIn({u"Gb", u"Ga"});
        withNeed = true;
    } else if (gas && zone == u"2") {
        passes = cat <= 3 || eplIn({u"Gc", u"Gb", u"Ga"});
    } else if (!gas && zone == u"20") {
        passes = cat == 1 || eplIn({u"Da"});
        withNeed = true;
    } else if (!gas && zone == u"21") {
        passes = cat <= 2 || eplIn({u"Db", u"Da"});
    } else if (!gas && zone == u"22") {
        passes = cat <= 3 || eplIn({u"Dc", u"Db", u"Da"});
    } else {
        return r;
    }
    if (passes) {
        r.notes.push_back({NoteKey::ZoneOk, {zone}});
    } else {
        r.level = Level::Bad;
        if (withNeed)
            r.notes.push_back({NoteKey::ZoneFailNeed, {zone, neededMarking(zone)}});
        else
            r.notes.push_back({NoteKey::ZoneFail, {zone}});
    }
    if (gas && zone == u"1" && epl == u"Gc") {
        r.notes.push_back({NoteKey::ZoneGcWeak});
        r.level = maxLevel(r.level, Level::Warn);
    }
    return r;
}

// A note in place of one that would read a refused condition; the level too where it reads it.
void withhold(Suitability &r, bool level)
{
    r.notes.push_back({NoteKey::Withheld});
    r.levelWithheld = r.levelWithheld || level;
}

// One ignition check: a risk below the limit, a close band above it, OK beyond.
void ignitionCheck(Suitability &r, double a, int tMax, const QString &kind)
{
    const QString aText = core::toFixed(a, 0);
    const QString tText = QString::number(tMax);
    double limit = tMax + 5.0;
    double band = 15.0;
    QString margin = u"5.0"_qs;
    bool risk = false;
    if (kind == u"Gas") {
        risk = core::lessOrEqual12(a, limit);
    } else if (kind == u"Cloud") {
        limit = 1.5 * tMax;
        margin = core::toFixed(tMax / 2.0, 1);
        risk = core::less12(a, limit);
    } else {
        limit = tMax + 75.0;
        margin = u"75.0"_qs;
        risk = core::less12(a, limit);
    }
    if (risk) {
        r.notes.push_back({NoteKey::AitRisk, {aText, margin, tText, kind}});
        r.level = Level::Bad;
    } else if (core::lessOrEqual12(a, limit + band)) {
        r.notes.push_back({NoteKey::AitWarn, {aText, kind}});
        r.level = maxLevel(r.level, Level::Warn);
    } else {
        r.notes.push_back({NoteKey::AitOk, {aText, tText, kind}});
    }
}

const QRegularExpression &tempWithC()
{
    static const QRegularExpression re(u"^T(\\d{2,3})\\s*°?\\s*C$"_qs,
                                       QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

const QRegularExpression &tempDigits()
{
    static const QRegularExpression re(u"^T(\\d{2,3})$"_qs);
    return re;
}

bool isCategoryToken(const QString &token)
{
    static const QRegularExpression re(u"^[123][GD]$"_qs);
    return re.match(token).hasMatch();
}

} // namespace

Suitability checkZoneSuitability(const QString &category, const QString &epl, const QString &medium,
                                 const QString &targetZone, const MediumTokens &tokens)
{
    const QString zone = targetZone.trimmed();
    const bool gasMarking = medium == u"G";
    const bool otherMedium = (gasMarking && isDustZone(zone)) || (!gasMarking && isGasZone(zone));
    if (!otherMedium)
        return judgeZone(zone, category, epl, gasMarking);
    // A zone of the other medium: only a dual marking's own tokens for that medium count.
    const QString otherCategory = gasMarking ? tokens.dustCategory : tokens.gasCategory;
    const QString otherEpl = gasMarking ? tokens.dustEpl : tokens.gasEpl;
    if (otherCategory.isEmpty() && otherEpl.isEmpty()) {
        Suitability r;
        r.level = Level::Bad;
        r.notes.push_back({NoteKey::ZoneFailNeed, {zone, neededMarking(zone)}});
        return r;
    }
    return judgeZone(zone, otherCategory, otherEpl, !gasMarking);
}

Suitability evaluate(const EvaluationInput &in)
{
    Suitability r = checkZoneSuitability(in.category, in.epl, in.medium, in.targetZone, in.tokens);
    const QString zone = in.targetZone.trimmed();
    QString medium = in.medium;
    QString temp = in.temp;
    QString labelIp = in.labelIp;
    const bool gasZone = isGasZone(zone);
    const bool zoneMediumNamed = gasZone ? !(in.tokens.gasCategory.isEmpty() && in.tokens.gasEpl.isEmpty())
                                         : !(in.tokens.dustCategory.isEmpty() && in.tokens.dustEpl.isEmpty());
    // A dual marking in a zone of its second medium: that part of it is the one judged.
    if ((gasZone || isDustZone(zone)) && (in.medium == u"G") != gasZone && zoneMediumNamed) {
        medium = gasZone ? u"G"_qs : u"D"_qs;
        const QString &ownTemp = gasZone ? in.tokens.gasTemp : in.tokens.dustTemp;
        const QString &ownIp = gasZone ? in.tokens.gasIp : in.tokens.dustIp;
        if (!ownTemp.isEmpty())
            temp = ownTemp;
        if (!ownIp.isEmpty())
            labelIp = ownIp;
    }
    const bool gas = medium == u"G";
    const bool dust = medium == u"D";

    const std::optional<int> tMax = parseMaxSurfaceFromTemp(temp);
    if (!tMax) {
        r.notes.push_back({NoteKey::TempFail, {temp}});
        r.level = maxLevel(r.level, Level::Warn);
    } else {
        r.notes.push_back({NoteKey::TempOk, {temp, QString::number(*tMax)}});
        const auto ignition = [&r, tMax](bool read, bool refused, std::optional<double> a, const QString &kind) {
            if (read && refused)
                withhold(r, true);
            else if (read && a)
                ignitionCheck(r, *a, *tMax, kind);
        };
        ignition(gas, in.refused.aitGas, in.aitGas, u"Gas"_qs);
        ignition(dust, in.refused.aitCloud, in.aitCloud, u"Cloud"_qs);
        ignition(dust, in.refused.aitLayer, in.aitLayer, u"Layer"_qs);
    }

    if (dust && in.refused.layerMm) {
        withhold(r, true);
    } else if (dust && in.layerMm) {
        const double mm = *in.layerMm;
        if (!core::less12(mm, 5.0)) {
            r.notes.push_back({NoteKey::LayerHigh, {core::toFixed(mm, 1)}});
            r.level = maxLevel(r.level, Level::Warn);
        } else if (core::greater12(mm, 0.0)) {
            r.notes.push_back({NoteKey::LayerWarn, {core::toFixed(mm, 1)}});
        } else {
            r.notes.push_back({NoteKey::LayerOk});
        }
    }

    if (dust) {
        const QString m = in.minIp.trimmed().toUpper();
        const QString l = labelIp.trimmed().toUpper();
        if (!m.isEmpty() && m.startsWith(u"IP") && l.startsWith(u"IP") && m.contains(u'6') && !l.contains(u'6')) {
            r.notes.push_back({NoteKey::IpWarn, {l, m}});
            r.level = maxLevel(r.level, Level::Warn);
        }
    }

    // The ambient is echoed, never judged: its refusal leaves the level standing.
    if (in.refused.taActual)
        withhold(r, false);
    else if (in.taActual)
        r.notes.push_back({NoteKey::TaActual, {core::toFixed(*in.taActual, 0)}});
    r.notes.push_back({NoteKey::FinalDecision});
    return r;
}

std::optional<int> parseMaxSurfaceFromTemp(const QString &temp)
{
    const QString t = temp.trimmed().toUpper();
    for (const TempClass &c : tempClasses())
        if (t == QStringView(c.code))
            return c.maxSurfaceC;
    QRegularExpressionMatch m = tempWithC().match(t);
    if (!m.hasMatch())
        m = tempDigits().match(t);
    if (m.hasMatch())
        return m.captured(1).toInt();
    return std::nullopt;
}

bool looksLikeGroupToken(const QString &token)
{
    static const QStringList groups{u"IIA"_qs, u"IIB"_qs, u"IIC"_qs, u"IIIA"_qs, u"IIIB"_qs, u"IIIC"_qs};
    return groups.contains(token.toUpper());
}

bool looksLikeTempToken(const QString &token)
{
    static const QRegularExpression cls(u"^T[1-6]$"_qs);
    const QString t = token.toUpper();
    return cls.match(t).hasMatch() || tempWithC().match(t).hasMatch() || tempDigits().match(t).hasMatch();
}

bool looksLikeEplToken(const QString &token)
{
    static const QStringList epls{u"Ga"_qs, u"Gb"_qs, u"Gc"_qs, u"Da"_qs, u"Db"_qs, u"Dc"_qs, u"Ma"_qs, u"Mb"_qs};
    return epls.contains(token);
}

bool looksLikeIpToken(const QString &token)
{
    static const QRegularExpression re(u"^IP\\d{2,3}$"_qs, QRegularExpression::CaseInsensitiveOption);
    return re.match(token).hasMatch();
}

bool Parsed::complete() const
{
    return entries.contains(u"medium"_qs) && entries.contains(u"category"_qs) && entries.contains(u"epl"_qs);
}

Parsed parseMarking(const QString &text)
{
    Parsed p;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return p;
    static const QRegularExpression blanks(u"\\s+"_qs, QRegularExpression::UseUnicodePropertiesOption);
    const QStringList tokens = trimmed.split(blanks, Qt::SkipEmptyParts);
    QMap<QString, QString> &e = p.entries;

    if (tokens.first() == u"I" || tokens.first() == u"II")
        e[u"group"_qs] = tokens.first();

    for (const QString &t : tokens) {
        if (!isCategoryToken(t))
            continue;
        if (!e.contains(u"category"_qs)) {
            e[u"category"_qs] = t.left(1);
            e[u"medium"_qs] = t.mid(1);
        }
        QString &slot = t.endsWith(u'G') ? p.tokens.gasCategory : p.tokens.dustCategory;
        if (slot.isEmpty())
            slot = t.left(1);
    }

    qsizetype ex = 0;
    while (ex < tokens.size() && tokens[ex] != u"Ex" && tokens[ex] != u"EX")
        ++ex;
    if (ex + 1 < tokens.size()) {
        QString protection = tokens[ex + 1];
        if (ex + 2 < tokens.size()) {
            const QString &next = tokens[ex + 2];
            if (!looksLikeGroupToken(next) && !looksLikeTempToken(next) && !looksLikeEplToken(next)
                && !looksLikeIpToken(next) && next.toUpper() != u"TA")
                protection += u' ' + next;
        }
        e[u"protection"_qs] = protection;
    }

    const auto tempText = [](const QString &t) { return t.toUpper().remove(u'°').remove(u' '); };
    for (const QString &t : tokens)
        if (looksLikeTempToken(t)) {
            e[u"temp"_qs] = tempText(t);
            break;
        }
    for (const QString &t : tokens) {
        if (!looksLikeEplToken(t))
            continue;
        if (!e.contains(u"epl"_qs))
            e[u"epl"_qs] = t;
        if (t.startsWith(u'G') && p.tokens.gasEpl.isEmpty())
            p.tokens.gasEpl = t;
        if (t.startsWith(u'D') && p.tokens.dustEpl.isEmpty())
            p.tokens.dustEpl = t;
    }
    for (const QString &t : tokens)
        if (looksLikeIpToken(t)) {
            e[u"ip"_qs] = t.toUpper();
            break;
        }
    // Each medium's temperature and IP: the first from its own category token on.
    for (const QChar medium : {u'G', u'D'}) {
        qsizetype i = 0;
        while (i < tokens.size() && !(isCategoryToken(tokens[i]) && tokens[i].endsWith(medium)))
            ++i;
        QString &temp = medium == u'G' ? p.tokens.gasTemp : p.tokens.dustTemp;
        QString &ip = medium == u'G' ? p.tokens.gasIp : p.tokens.dustIp;
        for (; i < tokens.size(); ++i) {
            if (temp.isEmpty() && looksLikeTempToken(tokens[i]))
                temp = tempText(tokens[i]);
            if (ip.isEmpty() && looksLikeIpToken(tokens[i]))
                ip = tokens[i].toUpper();
        }
    }

    if (!e.contains(u"epl"_qs) && e.contains(u"category"_qs) && e.contains(u"medium"_qs)) {
        const QString cat = e.value(u"category"_qs);
        const QString level = cat == u"1" ? u"a"_qs : cat == u"2" ? u"b"_qs : u"c"_qs;
        e[u"epl"_qs] = (e.value(u"medium"_qs) == u"G" ? u"G"_qs : u"D"_qs) + level;
    }
    return p;
}

std::optional<double> readNumber(const QString &text)
{
    const std::optional<double> v = core::parseDecimalComma(text.trimmed());
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

QString buildProtectionString(const QString &protection, const QString &protection2)
{
    const QString first = protection.trimmed();
    const QString second = protection2.trimmed();
    if (!second.isEmpty() && second != first)
        return first + u' ' + second;
    return first;
}

QString buildAtexString(const BuilderFields &f)
{
    const QString joined = f.group + u' ' + f.category + f.medium + u' ' + f.exPrefix + u' '
        + buildProtectionString(f.protection, f.protection2) + u' ' + f.gasDustGroup + u' ' + f.tempClass + u' '
        + f.epl + u' ' + f.ip + u" Ta "_qs + f.taLabel;
    return joined.simplified();
}

QString normalizeOcrText(const QString &text)
{
    QString t = text;
    t.replace(u'\n', u' ');
    t.replace(u'\r', u' ');
    static const QRegularExpression blanks(u"\\s+"_qs, QRegularExpression::UseUnicodePropertiesOption);
    t.replace(blanks, u" "_qs);
    t = t.trimmed();
    static const QList<std::pair<QRegularExpression, QString>> words{
        {QRegularExpression(u"(?<![A-Za-z0-9_])EX(?![A-Za-z0-9_])"_qs), u"Ex"_qs},
        {QRegularExpression(u"(?<![A-Za-z0-9_])Ip(?![A-Za-z0-9_])"_qs), u"IP"_qs},
        {QRegularExpression(u"(?<![A-Za-z0-9_])1l(?![A-Za-z0-9_])"_qs), u"II"_qs},
        {QRegularExpression(u"(?<![A-Za-z0-9_])ll(?![A-Za-z0-9_])"_qs), u"II"_qs},
        {QRegularExpression(u"(?<![A-Za-z0-9_])OO81(?![A-Za-z0-9_])"_qs), u"0081"_qs},
    };
    for (const auto &[re, replacement] : words)
        t.replace(re, replacement);
    return t;
}

} // namespace atex
