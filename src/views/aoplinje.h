#pragma once
// The line under a loan form's buttons: the ÅOP, the total cost of credit
// and the total amount repayable of a calculated loan, read-only, with the
// marker above the consumer-loan ceiling; hidden while there is no schedule.

#include <QString>
#include <QWidget>
#include <optional>

#include "model/aop.h"

class QLabel;

class CAopLinje : public QWidget {
    Q_OBJECT
public:
    explicit CAopLinje(QWidget* pForaelder);
    // Shows aop when it applies and the schedule has rows; hides otherwise.
    void Vis(const std::optional<CAop>& aop, bool bHarRaekker);
    QString Tekst() const;

private:
    QLabel* m_pTekst;
};
