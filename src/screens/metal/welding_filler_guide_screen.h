#pragma once

#include "ui/frame/tool_screen.h"
#include "screens/metal/welding_models.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

class AppLocalizations;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace ui {
class AppBar;
class BottomSheet;
class Card;
class LazyPages;
class DropDown;
class IconButton;
class NumberField;
class Switch;
class TabBar;
class TextField;
} // namespace ui

namespace weld_page {
class DetailsPane;
class MaterialRow;
} // namespace weld_page

// The welding filler guide: fillers, gases and processes for a base material and for a
// dissimilar pair from the welding database of the current language, with favourites and
// recents kept between runs, and a machine and current reference.
class WeldingFillerGuideScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit WeldingFillerGuideScreen(QWidget *parent = nullptr);
    ~WeldingFillerGuideScreen() override;

    // Also the step after a change of language: reloads the database when its language differs.
    void retranslate() override;

    // The duty-cycle, stick and TIG tables: ranges in amperes by electrode and diameter.
    struct Range
    {
        int low;
        int high;
    };
    static std::optional<Range> smawRange(const QString &electrode, double diameter);
    static std::optional<Range> tigRange(bool ac, double diameter);
    // The estimated duty cycle in percent (clamped to 0..100) from the three field texts.
    static std::optional<double> estimateDuty(const QString &rated, const QString &ratedDuty, const QString &desired);
    // The search form of a text: lower case, only a-z, 0-9 and . / - _ kept.
    static QString norm(const QString &text);

    // A pair's advice when no rule covers it.
    struct PairAdvice
    {
        QString notes;
        QList<welding::FillerRec> recs;
    };
    static PairAdvice fallbackAdvice(const AppLocalizations &l, const welding::BaseMaterial &a,
                                     const welding::BaseMaterial &b);

    // What the page holds, for tests.
    const welding::WeldingDb *database() const { return m_db.get(); }
    bool isLoading() const { return m_loading; }
    std::optional<QString> loadError() const { return m_loadError; }
    std::optional<QString> loadedLanguage() const { return m_loadedLang; }
    const welding::BaseMaterial *selected() const;
    const welding::BaseMaterial *materialA() const;
    const welding::BaseMaterial *materialB() const;
    const welding::SortedIds &favourites() const { return m_favs; }
    QStringList recents() const { return m_recents.list(); }
    std::optional<welding::WeldProcess> processFilter() const { return m_procFilter; }
    bool fieldMode() const { return m_fieldMode; }
    QList<const welding::BaseMaterial *> filtered() const;
    QString materialText(const welding::BaseMaterial &material) const;
    PairAdvice currentAdvice() const;
    int currentTab() const;
    void setCurrentTab(int index);
    bool isWide() const;
    QString dutyLines() const;
    QString smawRangeLine() const;
    QString tigRangeLine() const;

    void openDetails(const welding::BaseMaterial &material);
    void toggleFav(const QString &id);
    void openFavs();
    void openRecents();
    void copyMaterial(const welding::BaseMaterial &material);
    void shareMaterial(const welding::BaseMaterial &material);
    void showProcessHelp(welding::WeldProcess process);
    void chooseMaterialA(int index);
    void chooseMaterialB(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void boot(const QString &code);
    void finishLoad(const QString &code, const std::shared_ptr<const welding::WeldingDb> &db, const QString &error,
                    const QString &trace);
    // The material's details beside the list now, or at the next turn of the event loop (a page
    // that has just loaded shows its list first).
    enum class Details { Now, Later };
    void rebuild(Details details = Details::Now);
    void showState();
    QString currentCode() const;

    QWidget *buildErrorPage();
    // Each tab is made in `parent`, the widget it is shown in. The material tab fills `tab`, the
    // page's first tab, when the first database has come.
    void buildMaterialTab(QWidget *tab);
    QWidget *buildDissimilarTab(QWidget *parent);
    QWidget *buildMachineTab(QWidget *parent);
    ui::DropDown *diameterDrop(std::initializer_list<double> diameters, double *chosen);

    // After the first load has made the material tab: a turn of the event loop that fills it
    // while it is hidden, then one that shows the page.
    void showLoaded();
    void catchUpLanguage();
    // What rebuild() does after showing the page's state.
    void refreshContent(Details details);
    void retranslateMaterial();
    void refreshMaterialTab(Details details = Details::Now);
    void refreshList();
    // The next batch of the filtered list's rows not made yet.
    void addRows();
    void refreshDetails();
    void retranslateDissimilar();
    void retranslateMachine();
    void refreshDissimilar();
    void refreshMachine();
    void updateWideLayout();
    void pushRecent(const QString &id);
    // The favourites' chip and stars as the favourites are.
    void showFavourites();
    // The favourites and recents as another window stored them.
    void takeStoredLists();
    void openMaterialDialog(bool favourites);
    weld_page::DetailsPane *makePane(int index);
    int indexOf(const welding::BaseMaterial *material) const;

    ui::AppBar *m_appBar = nullptr;
    ui::TabBar *m_tabBar = nullptr;
    QStackedWidget *m_states = nullptr;
    ui::LazyPages *m_tabs = nullptr;

    // Error page.
    QLabel *m_errorTitle = nullptr;
    QLabel *m_errorText = nullptr;
    QLabel *m_errorHint = nullptr;
    QPushButton *m_retry = nullptr;
    QPushButton *m_copyError = nullptr;

    // Material tab.
    QWidget *m_listColumn = nullptr;
    QWidget *m_divider = nullptr;
    QStackedWidget *m_detailsArea = nullptr;
    QLabel *m_selectFromLeft = nullptr;
    QScrollArea *m_detailsScroll = nullptr;
    QPointer<weld_page::DetailsPane> m_pane;
    QPointer<weld_page::DetailsPane> m_sheetPane;
    QPointer<ui::BottomSheet> m_sheet;
    int m_sheetIndex = -1;
    ui::TextField *m_searchCtrl = nullptr;
    ui::DropDown *m_procDrop = nullptr;
    ui::IconButton *m_procInfo = nullptr;
    ui::Switch *m_fieldSwitch = nullptr;
    QLabel *m_fieldModeDesc = nullptr;
    QPushButton *m_favsChip = nullptr;
    QPushButton *m_recentsChip = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QList<weld_page::MaterialRow *> m_rows;
    QLabel *m_disclaimer = nullptr;

    // Dissimilar tab.
    ui::DropDown *m_pickA = nullptr;
    ui::DropDown *m_pickB = nullptr;
    QLabel *m_groupA = nullptr;
    QLabel *m_groupB = nullptr;
    QLabel *m_notes = nullptr;
    QVBoxLayout *m_recCards = nullptr;

    // Machine tab.
    QLabel *m_whatTitle = nullptr;
    QLabel *m_whatBody = nullptr;
    QLabel *m_dutyTitle = nullptr;
    QLabel *m_dutyDesc = nullptr;
    ui::NumberField *m_ratedAmpCtrl = nullptr;
    ui::NumberField *m_ratedDutyCtrl = nullptr;
    ui::NumberField *m_desiredAmpCtrl = nullptr;
    QLabel *m_dutyResult = nullptr;
    QLabel *m_smawTitle = nullptr;
    ui::DropDown *m_electrodeDrop = nullptr;
    ui::DropDown *m_smawDiaDrop = nullptr;
    QLabel *m_smawRange = nullptr;
    QLabel *m_smawNote = nullptr;
    QLabel *m_gtawTitle = nullptr;
    ui::Switch *m_acSwitch = nullptr;
    QLabel *m_acDesc = nullptr;
    ui::DropDown *m_tungstenDrop = nullptr;
    QLabel *m_tigRange = nullptr;
    QLabel *m_gtawNote = nullptr;
    QLabel *m_tinyTitle = nullptr;
    QLabel *m_tinyBody = nullptr;

    // State.
    std::shared_ptr<const welding::WeldingDb> m_db;
    std::optional<QString> m_loadError;
    bool m_loading = false;
    std::optional<QString> m_loadedLang;
    // The language of the last load that ended, loaded or failed.
    QString m_finishedLang;
    std::optional<welding::WeldProcess> m_procFilter;
    bool m_fieldMode = false;
    int m_selected = -1;
    welding::SortedIds m_favs;
    // The stored favourites as a load began, and the list being made of them meanwhile.
    std::optional<std::pair<QStringList, welding::SortedIds>> m_favsAhead;
    welding::RecentIds m_recents;
    int m_matA = -1;
    int m_matB = -1;
    QString m_smawElectrode = u"E7018"_qs;
    double m_smawDia = 3.2;
    bool m_useAc = false;
    double m_tungstenDia = 2.4;
    bool m_wide = false;
    // Whether the page has been painted: until then the list makes its first screenful only.
    bool m_painted = false;
    // Makes the list's next batch at the next turn of the event loop.
    QTimer *m_moreRows = nullptr;
    // Makes the details beside the list at the next turn of the event loop.
    QTimer *m_detailsLater = nullptr;
    // The first tab's widget, empty until the first database comes; then the step that shows
    // what was loaded, at the next turn of the event loop.
    QWidget *m_materialTab = nullptr;
    QTimer *m_showLoaded = nullptr;
    enum class ShowPart { Content, Page };
    ShowPart m_showLoadedPart = ShowPart::Content;
    // Cleared when the page goes away, so that a load that ends later changes nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
