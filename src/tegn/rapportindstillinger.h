#pragma once
// The report part of the user's settings over QSettings, for the desktop
// program and kalvo-tegn alike: one reader and one writer, by the names in
// core/indstillingsnoegler.h.

#include "report/tegneflade.h"

class QSettings;

// The report font, margins, tax rate and the table of the deductions' tax
// value of the settings ("FontName", "FontPointSize", "TopMargin", ...); a
// missing or unreadable value, a tax rate outside 0..100, or a table the
// model refuses, gives its default.
CRapportIndstillinger LaesRapportIndstillinger(QSettings& s);
// Writes them; the tax rate and the table only when they are not the
// default (a settings file of a user who never changed them stays as it was).
void SkrivRapportIndstillinger(QSettings& s, const CRapportIndstillinger& ind);
