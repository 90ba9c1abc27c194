#pragma once
// Charts in a window: each chart drawn by the report's chart routine (the
// same lines as the printed page), with its figures beside it in a table a
// screen reader reads cell by cell.

#include <QAbstractTableModel>
#include <QWidget>
#include <vector>

#include "report/graf.h"

class QComboBox;
class QTableView;

// A chart's figures as a table: for lines one row per point (name, date,
// amount), for bars one row per bar (label, each part).
class CGrafTabel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void SaetGraf(const CGraf& g);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int nRolle) const override;
    QVariant headerData(int nSektion, Qt::Orientation retning, int nRolle) const override;
    // Per column the text that needs the most room: the longest name or
    // label, a date, the largest and smallest amounts as shown.
    QStringList Bredeste() const;

private:
    CGraf m_graf;
    std::vector<std::pair<size_t, size_t>> m_arrPunkter;   // lines: (series, point) per row
};

// One chart, drawn on the whole widget.
class CGrafTegning : public QWidget {
public:
    explicit CGrafTegning(QWidget* pForaelder = nullptr);
    void SaetGraf(const CGraf& g);
    const CGraf& Graf() const { return m_graf; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    CGraf m_graf;
};

// Charts, each with its table to the right, the table as wide as its
// figures. A panel for more than one chart shows one at a time, chosen in a
// list "Vis graf" above it (its first chart to begin with).
class CGrafpanel : public QWidget {
    Q_OBJECT
public:
    explicit CGrafpanel(int nAntal, QWidget* pForaelder = nullptr);
    // REQUIRES: arr holds at most as many charts as the panel was made for;
    // the places beyond them are left empty and out of the list.
    void SaetGrafer(const std::vector<CGraf>& arr);
    CGrafTegning* Tegning(int i) const { return m_arrTegninger[static_cast<size_t>(i)]; }
    QTableView* Tabel(int i) const { return m_arrTabeller[static_cast<size_t>(i)]; }
    // The list that chooses the chart shown; nullptr for a panel of one chart.
    QComboBox* Valg() const { return m_pValg; }
    // Where the focus goes when the panel is shown: the list, or the table.
    QWidget* FoersteFelt() const;

private:
    void Vis(int i);

    QComboBox* m_pValg = nullptr;
    std::vector<QWidget*> m_arrRaekker;
    std::vector<CGrafTegning*> m_arrTegninger;
    std::vector<QTableView*> m_arrTabeller;
    std::vector<CGrafTabel*> m_arrModeller;
};
