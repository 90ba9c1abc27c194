#pragma once
// "Sammenlign...": the open documents side by side, one column each and the
// differences against the first, with their debt over time as one chart.
// The window follows its documents: the main window calls Opdater after a
// recalculation and SaetDokumenter when windows open or close.

#include <QAbstractTableModel>
#include <QDialog>
#include <vector>

#include "model/efterskat.h"
#include "report/sammenligning.h"

class CGrafpanel;
class CVeboDoc;
class QDateEdit;
class QTableView;

class CSammenligningsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void Saet(CSammenligning s);
    const CSammenligning& Sammenligning() const { return m_s; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int nRolle) const override;
    QVariant headerData(int nSektion, Qt::Orientation retning, int nRolle) const override;

private:
    CSammenligning m_s;
};

class CSammenligningsvindue : public QDialog {
    Q_OBJECT
public:
    explicit CSammenligningsvindue(QWidget* pForaelder = nullptr);

    // The documents in column order (the first MAKS_SAMMENLIGNING are
    // shown) with their window titles. The documents must outlive the
    // window or be replaced by a later call.
    void SaetDokumenter(std::vector<const CVeboDoc*> arrDok, std::vector<QString> arrTitler);
    // The tax value of deductions the total after tax of a loan with a
    // price is figured with (at first the default table).
    void SaetSkattetabel(const CSkattetabel& tabel) { m_skattetabel = tabel; }
    // Computes the table and the chart anew from the documents.
    void Opdater();
    // What Ctrl+C copies, as the schedule list copies: the header line and
    // the selected rows (all rows when none is), tab-separated.
    QString KopiTekst() const;

    QTableView* Tabel() const { return m_pTabel; }
    QDateEdit* Dato() const { return m_pDato; }
    CGrafpanel* Grafer() const { return m_pGrafer; }

private:
    void Kopier();
    // Until the user picks a day the window shows today, or the first day
    // all the documents run when today is outside one of them.
    void FoersteDag();

    std::vector<const CVeboDoc*> m_arrDok;
    std::vector<QString> m_arrTitler;
    CSkattetabel m_skattetabel = StandardSkattetabel();
    CSammenligningsModel m_model;
    QTableView* m_pTabel;
    QDateEdit* m_pDato;
    CGrafpanel* m_pGrafer;
    bool m_bDatoValgt = false;      // the user has picked the day
};
