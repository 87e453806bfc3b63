#pragma once

#include "screens/part_finder_lite.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace ui {
class AppBar;
class GrowingRows;
class IconButton;
class TextField;
} // namespace ui

// The part finder: opens a supplier's search page for a part number in the browser and keeps
// the last searches.
class PartFinderLiteScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PartFinderLiteScreen(QWidget *parent = nullptr);
    ~PartFinderLiteScreen() override;

    void retranslate() override;

    bool isTrMode() const { return m_trMode; }
    bool isBusy() const { return m_busy; }
    // The stored history has been read (it is read after the first frame).
    bool isHistoryLoaded() const { return m_historyLoaded; }
    const part_finder::SearchHistory &history() const { return m_history; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    const std::vector<part_finder::Supplier> &currentSuppliers() const;
    bool validate();
    void onOpenSupplier(const QString &name);
    void smartSearchTR();
    void openUrl(const QString &address);
    void saveToHistory(const QString &mpn);
    // Only once the user's settings are read.
    void loadHistory();
    void readHistorySlice();
    // The searches made while the stored history is read, handed on as the page closes.
    void handOnSearches();
    // The stored history as read (nullopt: not readable), whether the text was found damaged
    // after the entries read, and the stored elements that are no entries.
    void historyRead(std::optional<part_finder::History> loaded, bool damaged, QStringList others);
    // Reads the rest of the stored history at once (before a change that must start from it).
    void finishLoadingNow();
    void deleteHistoryItem(int index);
    void confirmClearHistory();
    void writeHistory();
    void keepUnreadableCopy();
    void showSupplierSheet(int index);
    void takeIntoField(int index);
    void paste();
    void setTrMode(bool on);

    // The parts of the page that follow the state.
    void refresh();
    void rebuildStrip();
    void rebuildHistoryList();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_globalLabel = nullptr;
    QAbstractButton *m_switch = nullptr;
    QLabel *m_trLabel = nullptr;
    ui::IconButton *m_clearButton = nullptr;

    QVBoxLayout *m_body = nullptr;
    ui::TextField *m_field = nullptr;
    ui::IconButton *m_clearIcon = nullptr;
    ui::IconButton *m_pasteIcon = nullptr;
    QStackedWidget *m_busyRow = nullptr;
    QProgressBar *m_busyBar = nullptr;
    QScrollArea *m_strip = nullptr;
    QHBoxLayout *m_stripLayout = nullptr;
    QPushButton *m_smartButton = nullptr;
    QList<QPushButton *> m_supplierButtons;
    QLabel *m_historyTitle = nullptr;
    QLabel *m_historyCount = nullptr;
    ui::IconButton *m_refreshButton = nullptr;
    QStackedWidget *m_historyArea = nullptr;
    QLabel *m_emptyText = nullptr;
    QScrollArea *m_list = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    ui::GrowingRows *m_rows = nullptr;

    bool m_busy = false;
    bool m_trMode = true;
    part_finder::SearchHistory m_history;
    bool m_historyLoaded = false;
    // The stored history being read, a slice per event-loop turn.
    std::unique_ptr<part_finder::HistoryReader> m_reader;
    QTimer *m_readTimer = nullptr;
    // Searches made while the stored history was being read, added to it once it is read.
    part_finder::History m_searchesDuringLoad;
    // The stored text could not be read (wholly or in part) and is still there.
    bool m_storedUnreadable = false;
    bool m_unreadableTold = false; // that the stored history could not be read
    const std::vector<part_finder::Supplier> &m_globalSuppliers;
    const std::vector<part_finder::Supplier> &m_trSuppliers;
};
