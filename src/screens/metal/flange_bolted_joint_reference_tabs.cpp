#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/metal/flange_bolted_joint_integrity_screen_parts.h"

#include "l10n/app_localizations.h"
#include "ui/layout/bullet_line.h"
#include "ui/theme/theme.h"

namespace {

struct GuideKeys
{
    Text title, bullets;
};
constexpr std::array<GuideKeys, 6> kGuide = {{
    {&AppLocalizations::flange_bji_guide1_title, &AppLocalizations::flange_bji_guide1_bullets},
    {&AppLocalizations::flange_bji_guide2_title, &AppLocalizations::flange_bji_guide2_bullets},
    {&AppLocalizations::flange_bji_guide3_title, &AppLocalizations::flange_bji_guide3_bullets},
    {&AppLocalizations::flange_bji_guide4_title, &AppLocalizations::flange_bji_guide4_bullets},
    {&AppLocalizations::flange_bji_guide5_title, &AppLocalizations::flange_bji_guide5_bullets},
    {&AppLocalizations::flange_bji_guide6_title, &AppLocalizations::flange_bji_guide6_bullets},
}};

struct FaultKeys
{
    Text title, symptom, causes, actions;
};
constexpr std::array<FaultKeys, 4> kFaults = {{
    {&AppLocalizations::flange_bji_fault1_title, &AppLocalizations::flange_bji_fault1_symptom,
     &AppLocalizations::flange_bji_fault1_causes, &AppLocalizations::flange_bji_fault1_actions},
    {&AppLocalizations::flange_bji_fault2_title, &AppLocalizations::flange_bji_fault2_symptom,
     &AppLocalizations::flange_bji_fault2_causes, &AppLocalizations::flange_bji_fault2_actions},
    {&AppLocalizations::flange_bji_fault3_title, &AppLocalizations::flange_bji_fault3_symptom,
     &AppLocalizations::flange_bji_fault3_causes, &AppLocalizations::flange_bji_fault3_actions},
    {&AppLocalizations::flange_bji_fault4_title, &AppLocalizations::flange_bji_fault4_symptom,
     &AppLocalizations::flange_bji_fault4_causes, &AppLocalizations::flange_bji_fault4_actions},
}};

// A standard by its designation, or by a name in the page's language where it has no designation.
struct StandardLine
{
    const char16_t *code;
    Text description;
    Text name = nullptr;
};
constexpr std::array<StandardLine, 7> kStandards = {{
    {u"ASME PCC-1", &AppLocalizations::flange_bji_std_pcc1_desc},
    {u"ASME B16.5", &AppLocalizations::flange_bji_std_b165_desc},
    {u"EN 1591-1", &AppLocalizations::flange_bji_std_en1591_1_desc},
    {u"EN 13555", &AppLocalizations::flange_bji_std_en13555_desc},
    {u"EN 1591-4", &AppLocalizations::flange_bji_std_en1591_4_desc},
    {nullptr, &AppLocalizations::flange_bji_std_ei_bji_desc, &AppLocalizations::flange_bji_std_ei_bji_name},
    {u"ISO 898-1", &AppLocalizations::flange_bji_std_iso898_desc},
}};

void clearLayout(QLayout *layout, bool later)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            if (later) {
                w->hide();
                w->deleteLater();
            } else {
                delete w;
            }
        } else if (QLayout *inner = item->layout()) {
            clearLayout(inner, later);
        }
        delete item;
    }
}

} // namespace

// ---- Reference pages ---------------------------------------------------------------------------

QWidget *FlangeBoltedJointIntegrityScreen::buildGuide()
{
    auto *column = new QWidget;
    QVBoxLayout *layout = pageColumn(column);
    layout->addWidget(disclaimerCard());
    for (int i = 0; i < 6; ++i)
        m_guideTiles.append(addTile(layout, QFont::Bold));
    layout->addStretch(1);
    return column;
}

QWidget *FlangeBoltedJointIntegrityScreen::buildFaults()
{
    auto *column = new QWidget;
    QVBoxLayout *layout = pageColumn(column);
    layout->addWidget(disclaimerCard());
    for (int i = 0; i < 4; ++i)
        m_faultTiles.append(addTile(layout, QFont::Black));
    layout->addStretch(1);
    return column;
}

QWidget *FlangeBoltedJointIntegrityScreen::buildStandards()
{
    auto *column = new QWidget;
    QVBoxLayout *layout = pageColumn(column);
    ui::Card *card = ui::card(kPageCard);
    card->contentLayout()->setSpacing(0);
    m_standardsTitle = ui::styledLabel({18, QFont::Black});
    card->contentLayout()->addWidget(m_standardsTitle);
    card->contentLayout()->addSpacing(10);
    for (const StandardLine &s : kStandards) {
        // The designation reads at the page's side also on a right-to-left page.
        auto *code = new ValueLabel(s.code ? QString::fromUtf16(s.code) : QString());
        QFont bold = code->font();
        bold.setWeight(QFont::ExtraBold);
        code->setFont(bold);
        ui::setTextColor(code, theme::colors().primary);
        QLabel *desc = ui::plainLabel();
        card->contentLayout()->addWidget(code);
        card->contentLayout()->addSpacing(3);
        card->contentLayout()->addWidget(desc);
        card->contentLayout()->addSpacing(10);
        m_standardDescs.append(desc);
        m_standardNames.append(code);
    }
    layout->addWidget(card);
    layout->addStretch(1);
    return column;
}

void FlangeBoltedJointIntegrityScreen::retranslateGuide(const AppLocalizations &l)
{
    for (int i = 0; i < m_guideTiles.size(); ++i) {
        ui::ExpansionTile *tile = m_guideTiles[i];
        tile->setTitle((l.*kGuide[std::size_t(i)].title)());
        clearLayout(tile->contentLayout(), false);
        for (const QString &line : flange::textLines((l.*kGuide[std::size_t(i)].bullets)()))
            tile->contentLayout()->addWidget(ui::bulletLine(line));
    }
}

void FlangeBoltedJointIntegrityScreen::retranslateFaults(const AppLocalizations &l)
{
    const auto heading = [](const QString &text) {
        QLabel *h = ui::styledLabel({0, QFont::Bold, theme::colors().primary});
        h->setText(text);
        return h;
    };
    for (int i = 0; i < m_faultTiles.size(); ++i) {
        ui::ExpansionTile *tile = m_faultTiles[i];
        const FaultKeys &f = kFaults[std::size_t(i)];
        tile->setTitle((l.*f.title)());
        QVBoxLayout *content = tile->contentLayout();
        clearLayout(content, false);
        content->addWidget(heading(l.flange_bji_fault_hdr_symptom()));
        QLabel *symptom = ui::plainLabel();
        symptom->setText((l.*f.symptom)());
        content->addWidget(symptom);
        content->addWidget(heading(l.flange_bji_fault_hdr_causes()));
        for (const QString &line : flange::textLines((l.*f.causes)()))
            content->addWidget(ui::bulletLine(line));
        content->addWidget(heading(l.flange_bji_fault_hdr_actions()));
        for (const QString &line : flange::textLines((l.*f.actions)()))
            content->addWidget(ui::bulletLine(line));
    }
}

void FlangeBoltedJointIntegrityScreen::retranslateStandards(const AppLocalizations &l)
{
    m_standardsTitle->setText(l.flange_bji_standards_title());
    for (int i = 0; i < m_standardDescs.size(); ++i) {
        const StandardLine &line = kStandards[std::size_t(i)];
        m_standardDescs[i]->setText((l.*line.description)());
        if (line.name)
            m_standardNames[i]->setText((l.*line.name)());
    }
}
