#pragma once
// Builds a dialog or a form from its template: every control at its place,
// converted from dialog units with the base units of the font, so the
// layout keeps its proportions whatever font the desktop uses. Each control
// carries its id as object name; in a dialog buttons 1 and 2 accept and
// reject.
//
// What each kind becomes:
//   faneblad      QTabWidget without page contents: the page controls are its
//                 siblings and lie in front of it; the tab items are the
//                 template text split at '\n' (none when empty)
//   liste         QTableView, report style: header, whole-row single
//                 selection, fixed row height; the owner sets the model
//   listeboks     QListWidget, single selection, not sorted
//   kombo         QComboBox, a drop-down list; the template height is that of
//                 the open list, the closed box has an edit's height; items
//                 from the text split at '\n'
//   radio         QRadioButton; STIL_GRUPPE starts a new exclusive group that
//                 holds the radio buttons up to the next STIL_GRUPPE
//   afkrydsning   QCheckBox
//   dato          CDatoFelt (a QDateEdit), Danish dates (dd-MM-yyyy) with a calendar popup
//   opned         COpNed, steps the integer in the edit listed just before it
//   flerlinjefelt CFlerlinjefelt: Enter goes to the dialog, Ctrl+Enter breaks
//                 the line, Tab leaves the field
//   gruppe        QGroupBox, behind the controls it frames
// Labels reach the next control that takes the focus (mnemonic and screen
// reader name). FELT_DEAKTIVERET disables and STIL_SKJULT hides any kind.

#include <QDateEdit>
#include <QDialog>
#include <QPlainTextEdit>
#include <QSize>
#include <QString>

#include "res/skabelon.h"

class QLineEdit;
class QToolButton;

// Horizontal: average character width; vertical: character height.
QSize DialogGrundenheder(const QFont& skrift);

// A rectangle in dialog units to pixels at these base units.
QRect DialogenhederTilPixels(const QRect& du, QSize enhed);

// The controls of the template on vaert, in template (tab) order, in the
// font vaert has. The size and title of vaert are left to the caller.
void ByggKontroller(QWidget& vaert, const SDialogSkabelon& skabelon);

// A whole dialog: controls, title, fixed size, F1 to the dialog's topic.
void ByggDialog(QDialog& dlg, const SDialogSkabelon& skabelon);

template <class T>
T* KontrolMedId(const QWidget& dlg, int nId)
{
    return dlg.findChild<T*>(QString::number(nId));
}

// The up-down control: its arrows and the Up/Down keys in its edit step the
// edit's integer within the range.
class COpNed : public QWidget {
    Q_OBJECT
public:
    COpNed(QLineEdit* pMakker, QWidget* pForaelder);
    QLineEdit* Makker() const { return m_pMakker; }
    void SaetGraenser(int nMin, int nMaks);
    int Min() const { return m_nMin; }
    int Maks() const { return m_nMaks; }
    // Adds nSkridt to the edit's value, kept within the range.
    void Trin(int nSkridt);

signals:
    void Aendret(int nVaerdi);

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pHaendelse) override;
    void resizeEvent(QResizeEvent* pHaendelse) override;

private:
    QLineEdit* m_pMakker;
    QToolButton* m_pOp;
    QToolButton* m_pNed;
    int m_nMin = 0;
    int m_nMaks = 100;
};

// A date picker where Tab leaves the control, as on Windows, instead of
// walking through day, month and year (the arrow keys do that). A date is
// typed as it is shown: the whole text is plain editing (click anywhere,
// type, Backspace), "-", "/", "." and digits alone are read as
// core/datolaesning.h says, and no key ever moves on to another control.
// Typing over the selected day replaces the whole date. The date changes
// when the field is left or Enter is pressed; a date that does not exist
// (31-02-2027) is refused with a message and the old date stays. Tab or
// Shift+Tab into the field selects the day. Dates are Danish (dd-MM-yyyy)
// from 01-01-0100 to 31-12-9999, with a calendar whose weekday names fit.
class CDatoFelt : public QDateEdit {
    Q_OBJECT
public:
    explicit CDatoFelt(QWidget* pForaelder = nullptr);
    // Reads what was typed: true when the field now shows a valid date (the
    // typed one, or the old one after a refusal, which shows the message;
    // bUdsat: once the events waiting have been handled).
    bool Afslut(bool bUdsat = false);

protected:
    bool focusNextPrevChild(bool bNaeste) override;
    void keyPressEvent(QKeyEvent* pHaendelse) override;
    void mousePressEvent(QMouseEvent* pHaendelse) override;
    void focusInEvent(QFocusEvent* pHaendelse) override;
    void focusOutEvent(QFocusEvent* pHaendelse) override;
    QValidator::State validate(QString& strTekst, int& nPos) const override;
    void fixup(QString& strTekst) const override;
    QDateTime dateTimeFromText(const QString& strTekst) const override;

private:
    QString Vist() const;       // the text of the date held
    // The message of a refused date; the focus comes back with the day selected.
    void Afvis(const QString& strTastet);
    // The calendar popup, with Danish weekday names that fit, made when it
    // is first opened.
    void LavKalender();
    bool m_bAfviser = false;
    bool m_bKalender = false;
};

// A multi-line edit that behaves as one in a dialog.
class CFlerlinjefelt : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CFlerlinjefelt(QWidget* pForaelder = nullptr);

protected:
    void keyPressEvent(QKeyEvent* pHaendelse) override;
};
