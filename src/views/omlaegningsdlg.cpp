/*
 * Lets the user weigh moving the document's loan to a new one on a chosen day. The left column
 * holds the new loan, which is either typed into its own fields or picked from another open loan
 * document, and the old loan's date, way of settlement and costs, with a two-column result table
 * below them; the right side holds a debt chart of both loans. The constructor seeds every field
 * from the old loan and only then connects the fields, the choice, the date and the settlement
 * radio to Beregn. Beregn builds or picks the new loan, runs BeregnOmlaegning, keeps the outcome
 * in m_resultat and redraws the table and the chart.
 */
#include "views/omlaegningsdlg.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "core/talformat.h"
#include "doc/vebodoc.h"
#include "report/graf.h"
#include "ui/dialogbygger.h"
#include "views/grafpanel.h"

namespace {

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

QString Beloeb(double x)
{
    CTalFormat f;
    return Tekst(f.FormatBeloeb(x));
}

// A change of payment with its sign: "+1.234,56" more, "-1.234,56" less.
QString Aendring(double x)
{
    const QString s = Beloeb(x);
    // The plus sign is only added when the formatted text is not "0,00", so a positive change that
    // formats as zero shows without a sign.
    return x > 0 && s != QStringLiteral("0,00") ? QLatin1Char('+') + s : s;
}

double LaesTal(const QLineEdit* p)
{
    CTalFormat f;
    return f.LaesBeloeb(p->text().toStdString());
}

CDato FraQDate(const QDate& d) { return CDato(d.year(), d.month(), d.day()); }

const CAnn& LaanModel(const CVeboDoc& doc)
{
    // A serial document holds its loan in m_ser and is read through its CAnn base; any other type
    // gives m_ann.
    return doc.m_nType == CVeboDoc::serie ? static_cast<const CAnn&>(doc.m_ser) : doc.m_ann;
}

double LaanKurstab(const CVeboDoc& doc)
{
    // Taken from the same member that LaanModel picks, because the serial kind keeps its own price
    // loss.
    return doc.m_nType == CVeboDoc::serie ? doc.m_ser.m_dKurstab : doc.m_ann.m_dKurstab;
}

// Only annuity and serial documents are offered as the new loan.
bool ErLaan(const CVeboDoc& doc) { return doc.m_nType == CVeboDoc::annuitet || doc.m_nType == CVeboDoc::serie; }

// A field with its label as buddy.
QLineEdit* Felt(QFormLayout* pForm, const QString& strEtiket, QWidget* pForaelder, const char* szNavn)
{
    auto* p = new QLineEdit(pForaelder);
    p->setObjectName(QLatin1String(szNavn));
    auto* pEtiket = new QLabel(strEtiket, pForaelder);
    // The buddy lets the label's & key move the focus to the field.
    pEtiket->setBuddy(p);
    pForm->addRow(pEtiket, p);
    return p;
}

} // namespace

COmlaegningsDlg::COmlaegningsDlg(const CVeboDoc& gammel,
                                 const std::vector<std::pair<QString, const CVeboDoc*>>& arrAndre,
                                 QWidget* pForaelder)
    : QDialog(pForaelder), m_gammel(gammel)
{
    setWindowTitle(QStringLiteral("Omlægning"));
    auto* pLayout = new QHBoxLayout(this);
    auto* pVenstre = new QVBoxLayout;
    pLayout->addLayout(pVenstre);

    auto* pNytForm = new QFormLayout;
    m_pNytLaan = new QComboBox(this);
    m_pNytLaan->setObjectName(QStringLiteral("NytLaan"));
    // Entry 0 is the dialog's own loan, so combo entry n is m_arrAndre[n - 1], which Beregn relies
    // on.
    m_pNytLaan->addItem(QStringLiteral("Et nyt lån, udfyldt herunder"));
    for (const auto& [strTitel, pDok] : arrAndre) {
        // The old loan itself is left out so it cannot be moved onto itself.
        if (!ErLaan(*pDok) || pDok == &gammel) continue;
        m_pNytLaan->addItem(strTitel);
        m_arrAndre.push_back(pDok);
    }
    auto* pNytEtiket = new QLabel(QStringLiteral("&Nyt lån:"), this);
    pNytEtiket->setBuddy(m_pNytLaan);
    pNytForm->addRow(pNytEtiket, m_pNytLaan);
    m_pBeloeb = Felt(pNytForm, QStringLiteral("&Beløb:"), this, "Beloeb");
    m_pRente = Felt(pNytForm, QStringLiteral("&Rentesats i % p.a.:"), this, "Rentesats");
    m_pAar = Felt(pNytForm, QStringLiteral("Løb&etid i år:"), this, "Loebetid");
    m_pKurstab = Felt(pNytForm, QStringLiteral("K&urstab + omkostninger:"), this, "Kurstab");
    pVenstre->addLayout(pNytForm);

    auto* pGruppe = new QGroupBox(QStringLiteral("Det gamle lån"), this);
    auto* pGammelForm = new QFormLayout(pGruppe);
    // The forms' date field: typed as it is shown, an impossible date refused.
    m_pDato = new CDatoFelt(pGruppe);
    m_pDato->setObjectName(QStringLiteral("Dato"));
    m_pDato->setDate(QDate::currentDate());
    auto* pDatoEtiket = new QLabel(QStringLiteral("&Dato for omlægningen:"), pGruppe);
    pDatoEtiket->setBuddy(m_pDato);
    pGammelForm->addRow(pDatoEtiket, m_pDato);
    m_pIndfrielse = new QRadioButton(QStringLiteral("&Indfri til indfrielsesbeløbet"), pGruppe);
    m_pOpkoeb = new QRadioButton(QStringLiteral("&Køb obligationerne tilbage til kurs:"), pGruppe);
    // Settlement is the default, so Beregn keeps the price field disabled and leaves v.m_dKurs
    // empty.
    m_pIndfrielse->setChecked(true);
    m_pKurs = new QLineEdit(pGruppe);
    m_pKurs->setObjectName(QStringLiteral("Kurs"));
    m_pKurs->setAccessibleName(QStringLiteral("Kurs"));
    m_pKurs->setText(QStringLiteral("100,00"));
    pGammelForm->addRow(m_pIndfrielse);
    pGammelForm->addRow(m_pOpkoeb, m_pKurs);
    m_pOmkostninger = Felt(pGammelForm, QStringLiteral("&Omkostninger ved omlægningen:"), pGruppe, "Omkostninger");
    m_pOmkostninger->setText(QStringLiteral("0,00"));
    pVenstre->addWidget(pGruppe);

    auto* pTabelEtiket = new QLabel(QStringLiteral("Resul&tat:"), this);
    // Starts with no rows; VisResultat sets the row count on each calculation.
    m_pTabel = new QTableWidget(0, 2, this);
    m_pTabel->setObjectName(QStringLiteral("Resultat"));
    // A table is named by no label of its own accord: a screen reader reads this.
    m_pTabel->setAccessibleName(QStringLiteral("Resultat"));
    m_pTabel->setHorizontalHeaderLabels({QStringLiteral("Post"), QStringLiteral("Beløb")});
    m_pTabel->verticalHeader()->hide();
    m_pTabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the read-only table instead of stepping through its cells.
    m_pTabel->setTabKeyNavigation(false);
    // Each column as wide as its widest text, the table as wide as both:
    // a stretched first column gave way to the chart and cut every label.
    m_pTabel->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pTabel->horizontalHeader()->setStretchLastSection(false);
    m_pTabel->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_pTabel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTabel->setWordWrap(false);
    pTabelEtiket->setBuddy(m_pTabel);
    pVenstre->addWidget(pTabelEtiket);
    pVenstre->addWidget(m_pTabel, 1);
    auto* pKnapper = new QDialogButtonBox(QDialogButtonBox::Close, this);
    pKnapper->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Luk"));
    connect(pKnapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pVenstre->addWidget(pKnapper);

    m_pGrafer = new CGrafpanel(1, this);
    // The result table is as wide as its texts; the chart and its table
    // keep a readable width beside it, the dialog growing to hold both.
    m_pGrafer->setMinimumWidth(520);
    pLayout->addWidget(m_pGrafer, 1);

    // The old loan's settlement a month from now, in whole thousands, as a
    // first guess of what the new loan must raise.
    const CAnn& m = LaanModel(gammel);
    QDate dag = QDate::currentDate();
    // If today lies before the start or on or after the last term's end, the day becomes one year
    // after the start. For example, a start of 1/3-2020 with today past the schedule gives
    // 1/3-2021. With an empty schedule the day stays today.
    if (!m.m_arrTerminer.empty()) {
        const CDato dtSlut = m.m_arrTerminer.back().m_dtTil;
        if (FraQDate(dag) < m.m_dtStart || FraQDate(dag) >= dtSlut)
            dag = QDate(m.m_dtStart.Aar(), m.m_dtStart.Maaned(), m.m_dtStart.DagIMaaned()).addYears(1);
    }
    m_pDato->setDate(dag);
    // The lookup runs on a copy, so the old document's loan is left as it is.
    CAnn kopi = m;
    const std::optional<double> dIndfrielse = kopi.BeloebPaaDato(FraQDate(dag));
    // The amount is rounded up to whole thousands: 123.456,78 becomes 124.000,00. With no amount
    // on the day, or a non-positive one, the old loan's principal is used.
    m_pBeloeb->setText(Beloeb(dIndfrielse && *dIndfrielse > 0 ? std::ceil(*dIndfrielse / 1000) * 1000 : m.m_dBeloeb));
    CTalFormat f;
    m_pRente->setText(Tekst(f.FormatRentesats(m.m_dRentesats)));
    m_pAar->setText(QStringLiteral("20"));
    m_pKurstab->setText(QStringLiteral("0,00"));

    // The signals are connected after the seeding, so setting the start values starts no
    // calculation; the single explicit call below does.
    for (QLineEdit* p : {m_pBeloeb, m_pRente, m_pAar, m_pKurstab, m_pKurs, m_pOmkostninger})
        connect(p, &QLineEdit::editingFinished, this, &COmlaegningsDlg::Beregn);
    connect(m_pNytLaan, &QComboBox::currentIndexChanged, this, &COmlaegningsDlg::Beregn);
    connect(m_pDato, &QDateEdit::dateChanged, this, &COmlaegningsDlg::Beregn);
    connect(m_pIndfrielse, &QRadioButton::toggled, this, &COmlaegningsDlg::Beregn);
    resize(1100, 780);
    Beregn();
}

bool COmlaegningsDlg::DanNytLaan(CAnn& ny, CDato dt) const
{
    const CAnn& m = LaanModel(m_gammel);
    ny.m_dBeloeb = LaesTal(m_pBeloeb);
    ny.m_dRentesats = LaesTal(m_pRente);
    ny.m_nRenteperiode = 4;
    ny.m_nTermin = m.m_nTermin;
    // Years times 12 divided by the months of the old loan's term code, rounded. For example, 20
    // years with a 3-month code gives 240 / 3 = 80 terms, and 2.5 years monthly gives 30.
    ny.m_nAntalTerminer = static_cast<int>(std::lround(LaesTal(m_pAar) * 12 / MaanederForKode(m.m_nTermin)));
    ny.m_dtStart = dt;
    // Both the start and the first term fall on the day of the move.
    ny.m_dtFoersteTermin = dt;
    ny.m_bForud = m.m_bForud;
    ny.m_dBidragPromille = m.m_dBidragPromille;
    ny.m_dGebyr = m.m_dGebyr;
    ny.m_dKurstab = LaesTal(m_pKurstab);
    ny.m_dYdelse = 0;
    // Gives false for a zero amount or term count without calculating, and also when the annuity
    // calculation does not succeed.
    return ny.m_dBeloeb > 0 && ny.m_nAntalTerminer > 0 && ny.BeregnAnnuitet() == Udfald::beregnet;
}

void COmlaegningsDlg::Beregn()
{
    // Index 0 is the dialog's own loan; the own fields can only be edited then.
    const bool bEget = m_pNytLaan->currentIndex() <= 0;
    for (QLineEdit* p : {m_pBeloeb, m_pRente, m_pAar, m_pKurstab}) p->setEnabled(bEget);
    // The price is only read and editable with buy-back.
    m_pKurs->setEnabled(m_pOpkoeb->isChecked());

    COmlaegningsValg v;
    v.m_dtDato = FraQDate(m_pDato->date());
    if (m_pOpkoeb->isChecked()) v.m_dKurs = LaesTal(m_pKurs);
    v.m_dOmkostninger = LaesTal(m_pOmkostninger);
    CAnn eget;
    const CAnn* pNy = &eget;
    double dKurstab = 0;
    if (bEget) {
        // A loan that fails is passed on with an empty schedule rather than a partial one.
        if (!DanNytLaan(eget, v.m_dtDato)) eget.m_arrTerminer.clear();
        dKurstab = eget.m_dKurstab;
    } else {
        // Another document's loan is read as it is held, with its own price loss.
        const CVeboDoc& doc = *m_arrAndre[static_cast<size_t>(m_pNytLaan->currentIndex() - 1)];
        pNy = &LaanModel(doc);
        dKurstab = LaanKurstab(doc);
    }
    // The tax table is only handed over when one of the two loans has a price set; otherwise v
    // keeps the table that COmlaegningsValg starts with.
    if (LaanModel(m_gammel).m_kurs.ErAngivet() || pNy->m_kurs.ErAngivet()) v.m_pSkattetabel = &m_skattetabel;
    // Kept for Resultat() and read by VisResultat.
    m_resultat = BeregnOmlaegning(LaanModel(m_gammel), *pNy, dKurstab, v);
    VisResultat(v);
    const CAnn& gammel = LaanModel(m_gammel);
    // The chart is redrawn even when the result cannot be weighed.
    m_pGrafer->SaetGrafer({GaeldsGraf({&gammel, pNy}, {"Det gamle lån", "Det nye lån"})});
}

void COmlaegningsDlg::SaetSkattetabel(const CSkattetabel& tabel)
{
    // The table is copied, and the figures are weighed again at once with it.
    m_skattetabel = tabel;
    Beregn();
}

void COmlaegningsDlg::VisResultat(const COmlaegningsValg& v)
{
    const COmlaegning& o = m_resultat;
    std::vector<std::pair<QString, QString>> arr;
    if (!o.m_bGyldig) {
        // An invalid result shows as a single row holding its message and no amount.
        arr.push_back({Tekst(o.m_strFejl), QString()});
    } else {
        arr = {
            {QStringLiteral("Restgæld på det gamle lån"), Beloeb(o.m_dRestgaeld)},
            {v.m_dKurs ? QStringLiteral("Indfrielse ved opkøb til kurs %1").arg(Tekst(CTalFormat().FormatRentesats(*v.m_dKurs)))
                       : QStringLiteral("Indfrielsesbeløb"),
             Beloeb(o.m_dIndfrielse)},
            {QStringLiteral("Det nye låns hovedstol"), Beloeb(o.m_dNytBeloeb)},
            {QStringLiteral("Det nye låns provenu"), Beloeb(o.m_dNytProvenu)},
            {o.m_dOverskud >= 0 ? QStringLiteral("Til overs efter indfrielsen") : QStringLiteral("Mangler til indfrielsen"),
             Beloeb(std::fabs(o.m_dOverskud))},
            {QStringLiteral("Ydelse pr. termin før"), Beloeb(o.m_dYdelseFoer)},
            {QStringLiteral("Ydelse pr. termin efter"), Beloeb(o.m_dYdelseEfter)},
            {QStringLiteral("Ændring pr. termin"), Aendring(o.m_dYdelseEfter - o.m_dYdelseFoer)},
            {QStringLiteral("Ændring pr. år"), Aendring(o.m_dAarEfter - o.m_dAarFoer)},
            {QStringLiteral("Omkostninger der skal tjenes hjem"), Beloeb(o.m_dOmkostninger)},
            {QStringLiteral("Tjent hjem"), Tekst(TilbagebetalingsTekst(o))},
            {QStringLiteral("Restgæld %1 uden omlægning").arg(Tekst(o.m_dtGammelSlut.Format("%d/%m-%y"))),
             Beloeb(o.m_dGaeldGammelSlut)},
            {QStringLiteral("Restgæld %1 med omlægning").arg(Tekst(o.m_dtGammelSlut.Format("%d/%m-%y"))),
             Beloeb(o.m_dGaeldNySlut)},
        };
        if (o.m_bEfterSkat) {
            // After the payments, where they are read together.
            const auto itEfter = arr.begin() + 9;
            arr.insert(itEfter, {{QStringLiteral("Ydelse pr. termin før, efter skat"), Beloeb(o.m_dYdelseFoerEfterSkat)},
                                 {QStringLiteral("Ydelse pr. termin efter, efter skat"), Beloeb(o.m_dYdelseEfterEfterSkat)},
                                 {QStringLiteral("Ændring pr. termin efter skat"),
                                  Aendring(o.m_dYdelseEfterEfterSkat - o.m_dYdelseFoerEfterSkat)}});
            // Index 14 depends on the insert above and puts this row right after "Tjent hjem".
            // Changing the base list shifts both indices.
            arr.insert(arr.begin() + 14, {QStringLiteral("Tjent hjem efter skat"), Tekst(TilbagebetalingsTekst(o, true))});
        }
    }
    // setItem hands each item to the table, which deletes the item it replaces.
    m_pTabel->setRowCount(static_cast<int>(arr.size()));
    for (int r = 0; r < static_cast<int>(arr.size()); ++r) {
        m_pTabel->setItem(r, 0, new QTableWidgetItem(arr[static_cast<size_t>(r)].first));
        auto* pVaerdi = new QTableWidgetItem(arr[static_cast<size_t>(r)].second);
        pVaerdi->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pTabel->setItem(r, 1, pVaerdi);
    }
    m_pTabel->resizeColumnsToContents();
    // The header's length plus the frame on both sides plus room for a vertical scroll bar. Since
    // the horizontal bar is always off, a narrower table would cut the texts once a vertical bar
    // appears.
    const int nBredde = m_pTabel->horizontalHeader()->length() + 2 * m_pTabel->frameWidth()
                        + m_pTabel->verticalScrollBar()->sizeHint().width();
    m_pTabel->setMinimumWidth(nBredde);
}
