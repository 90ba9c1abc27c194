#pragma once
// The schedule list of a form: its columns, the table model that makes a
// cell's text only when the row is shown (a list of thousands of rows fills
// at once), and the text Ctrl+C copies.

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "model/termin.h"

class QFontMetrics;

// What a schedule-list column shows of a row.
enum class Kolonneindhold { termin, fra, til, restgaeld, rente, afdrag, ydelse, gebyr, bidrag, samlet, information };

struct SKolonne {
    const char* m_szOverskrift;
    Kolonneindhold m_indhold;
    bool m_bHoejre;             // right-aligned (amounts)
    int m_nStandardBredde;      // pixels, when no width is stored
    std::string m_strNoegle;    // settings key of the stored width
};

// The schedule columns of a loan (11, with "bidrag") or a lease (10), their
// settings keys starting with strPrefix ("Ann", "Ser", "Lease").
std::vector<SKolonne> Skemakolonner(const std::string& strPrefix, bool bBidrag);

// A column's width when none is stored: its default, widened to its header
// and to the widest text of its kind in the list's font.
int StandardKolonnebredde(const SKolonne& k, const QFontMetrics& fm);

// The text of row nRaekke's cell of kind indhold, as the list shows it: the
// odd first period is "Skæv" and the periods after it count from 1.
QString Celletekst(const std::vector<CTermin>& arrTerminer, int nRaekke, Kolonneindhold indhold);

// The schedule as a table model over the rows of a calculation. The
// columns and rows are the caller's and outlive the model; celletekst
// gives the text of cell (row, column), so a kind can show a row its own way.
class CSkemaModel : public QAbstractTableModel {
public:
    CSkemaModel(const std::vector<SKolonne>& arrKolonner, const std::vector<CTermin>& arrTerminer,
                std::function<QString(int, int)> celletekst);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int nRolle) const override;
    QVariant headerData(int nSektion, Qt::Orientation retning, int nRolle) const override;
    // After the rows changed: the views read everything again.
    void Nulstil();

    // Rows arrRaekker (all rows when empty) in their order, with the header
    // line, tab-separated, as the list shows them; one line each.
    QString KopiTekst(std::vector<int> arrRaekker) const;

private:
    const std::vector<SKolonne>& m_arrKolonner;
    const std::vector<CTermin>& m_arrTerminer;
    std::function<QString(int, int)> m_celletekst;
};
