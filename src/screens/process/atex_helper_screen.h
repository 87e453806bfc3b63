#pragma once

#include "screens/process/atex_helper.h"
#include "screens/process/atex_substances.h"
#include "ui/frame/tool_screen.h"

#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class AppLocalizations;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace ui {
class AppBar;
class Card;
class DropDown;
class IconButton;
class LazyPages;
class NumberField;
class TabBar;
class TextField;
} // namespace ui

namespace atex_page {
class InfoCard;
}

// The hazardous-area marking helper: a builder of equipment markings and a decoder of label
// texts, each judged against a target zone and field conditions, with the substance presets,
// label recognition by camera and a PDF report of the tab on show. The decoder tab is built when
// first shown.
class AtexHelperScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit AtexHelperScreen(QWidget *parent = nullptr);
    ~AtexHelperScreen() override;

    void retranslate() override;

    // What the page holds, for tests.
    int currentTab() const;
    QString marking() const { return buildAtexString(); }
    QString protection2() const { return m_protection2; }
    QString ip() const { return m_ip; }
    QString targetZone() const { return m_targetZone; }
    QString epl() const { return m_epl; }
    QString protection() const { return m_protection; }
    // The builder's suitability: its tone and its lines (the marking line first).
    atex::Level builderLevel() const { return m_builderLevel; }
    QStringList suitabilityLines() const;
    // The lines of the visible card of this title on the tab on show.
    QStringList cardLines(const QString &title) const;
    const QMap<QString, QString> &parsed() const { return m_parsed.entries; }
    const QStringList &parseNotes() const { return m_parseNotes; }
    QString parseText() const;
    const std::vector<atex::SubstancePreset> &substances() const { return *m_substances; }
    QString builderSubstanceId() const { return m_builderSubstId; }
    QString parserSubstanceId() const { return m_parserSubstId; }
    bool readingSubstances() const { return m_readingSubstances; }

private:
    QWidget *buildBuilderTab();
    QWidget *buildParserTab();
    // Shows the next few lines of the cards held for after the first frame; false once none is.
    bool releaseHeldCards();
    void refresh();
    void refreshBuilder(const AppLocalizations &l);
    void refreshParser(const AppLocalizations &l);
    // The decoder tab's texts, once it is built.
    void retranslateParser(const AppLocalizations &l);
    // The labels of a tab's conditions card: gas and dust ignition temperatures, then the layer.
    static void retranslateConditions(const AppLocalizations &l, ui::DropDown *substance, ui::DropDown *zone,
                                      std::array<ui::NumberField *, 4> aitAndLayer, ui::DropDown *minIp,
                                      ui::NumberField *ambient);

    QString buildAtexString() const;
    QString buildProtectionString() const;
    atex::Suitability builderEvaluation() const;
    // The five field conditions of each tab: gas, dust cloud and layer ignition temperatures,
    // the layer thickness and the ambient.
    std::array<ui::NumberField *, 5> builderConditions() const;
    std::array<ui::NumberField *, 5> parserConditions() const;
    void pickMedium(const QString &medium);
    void parseAtexString();
    void copyToClipboard(const QString &text);

    // Reads the stored list (a long one off the window thread); late: the page is shown, and is
    // refreshed with the list.
    void loadSubstances(bool late = false);
    struct ReadSubstances;
    static ReadSubstances readSubstances(const std::optional<QString> &text, bool otherKind);
    void takeSubstances(ReadSubstances read, bool late);
    bool saveSubstances(atex::SubstanceList list);
    const atex::SubstancePreset *substanceById(const QString &id) const;
    // Where the first entry of this id is in the list, or -1.
    int substanceIndex(const QString &id) const;
    void applySubstance(const QString &id, bool builder);
    // The list in the drop-down, or, while it is read, the drop-down busy reading it.
    void refreshSubstanceDropDown(ui::DropDown *dd, const QString &selected);
    void openSubstanceManager();
    bool installSubstances(atex::SubstanceList list);

    void exportPdf();
    // Throws platform::ReportNotMade where the report's fonts cannot be read.
    QByteArray buildPdfBytes(const AppLocalizations &l, bool builder);

    void doOcr();

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_manageAction = nullptr;
    QPointer<QObject> m_substanceSheet;      // the manager, while it is open
    bool m_substancesChangedElsewhere = false; // another window saved while it was
    ui::IconButton *m_pdfAction = nullptr;
    ui::IconButton *m_ocrAction = nullptr;
    ui::IconButton *m_advancedAction = nullptr;
    ui::TabBar *m_tab = nullptr;
    ui::LazyPages *m_pages = nullptr;

    // Builder.
    QString m_group = u"II"_qs;
    QString m_category = u"2"_qs;
    QString m_medium = u"G"_qs;
    const QString m_exPrefix = u"Ex"_qs;
    QString m_protection = u"db"_qs;
    QString m_protection2;
    QString m_gasDustGroup = u"IIC"_qs;
    QString m_tempClass = u"T6"_qs;
    QString m_epl = u"Gb"_qs;
    QString m_ip = u"IP66"_qs;
    QString m_taLabel = u"-20..+40°C"_qs;
    bool m_advanced = true;
    QString m_targetZone = u"1"_qs;
    QString m_minIp = u"IP6X"_qs;
    QString m_builderSubstId = atex::kManualId;
    atex::Level m_builderLevel = atex::Level::Ok;
    // A condition the builder's evaluation reads is refused: it judges nothing.

    QLabel *m_previewCaption = nullptr;
    QLabel *m_previewText = nullptr;
    ui::IconButton *m_previewCopy = nullptr;
    ui::Card *m_builderCard = nullptr;
    QLabel *m_builderTitle = nullptr;
    QLabel *m_builderCondTitle = nullptr;
    ui::DropDown *m_groupDd = nullptr;
    ui::DropDown *m_categoryDd = nullptr;
    ui::DropDown *m_mediumDd = nullptr;
    ui::DropDown *m_eplDd = nullptr;
    ui::DropDown *m_protectionDd = nullptr;
    ui::DropDown *m_protection2Dd = nullptr;
    ui::DropDown *m_gasDustGroupDd = nullptr;
    ui::DropDown *m_tempDd = nullptr;
    ui::TextField *m_ipField = nullptr;
    ui::TextField *m_taLabelField = nullptr;
    ui::DropDown *m_builderSubstDd = nullptr;
    ui::DropDown *m_targetZoneDd = nullptr;
    ui::NumberField *m_aitGasCtrl = nullptr;
    ui::NumberField *m_aitCloudCtrl = nullptr;
    ui::NumberField *m_aitLayerCtrl = nullptr;
    ui::NumberField *m_layerMmCtrl = nullptr;
    ui::NumberField *m_taActualCtrl = nullptr;
    ui::DropDown *m_minIpDd = nullptr;
    atex_page::InfoCard *m_suitabilityCard = nullptr;
    atex_page::InfoCard *m_builderChecklist = nullptr;
    atex_page::InfoCard *m_quickReference = nullptr;
    atex_page::InfoCard *m_quickDescription = nullptr;

    // Decoder.
    QLabel *m_parseTitle = nullptr;
    QPlainTextEdit *m_parseCtrl = nullptr;
    QPushButton *m_parseButton = nullptr;
    ui::IconButton *m_parseOcr = nullptr;
    ui::IconButton *m_parseCopy = nullptr;
    QLabel *m_parserCondTitle = nullptr;
    ui::DropDown *m_parserSubstDd = nullptr;
    ui::DropDown *m_pTargetZoneDd = nullptr;
    ui::NumberField *m_pAitGasCtrl = nullptr;
    ui::NumberField *m_pAitCloudCtrl = nullptr;
    ui::NumberField *m_pAitLayerCtrl = nullptr;
    ui::NumberField *m_pLayerMmCtrl = nullptr;
    ui::DropDown *m_pMinIpDd = nullptr;
    ui::NumberField *m_pTaActualCtrl = nullptr;
    atex_page::InfoCard *m_summaryCard = nullptr;
    atex_page::InfoCard *m_evaluationCard = nullptr;
    atex_page::InfoCard *m_parserChecklist = nullptr;
    atex::Parsed m_parsed;
    QStringList m_parseNotes;
    QString m_pTargetZone = u"1"_qs;
    QString m_pMinIp = u"IP6X"_qs;
    QString m_parserSubstId = atex::kManualId;

    // Substances: a stored list or one saved in the manager is in order (the manual entry first).
    atex::SubstanceList m_substances = std::make_shared<const std::vector<atex::SubstancePreset>>();
    bool m_substancesInOrder = true;
    // The stored list is being read (from the page's start until it is read, and again while a
    // list another window stored is read off the window thread).
    bool m_readingSubstances = true;
    QList<QJsonValue> m_keptSubstances;
    // The stored value could not be read as a list: it is kept aside before a save replaces it.
    bool m_storedUnreadable = false;
    bool m_unreadableTold = false; // that the stored list could not be read

    bool m_refreshing = false;
};
