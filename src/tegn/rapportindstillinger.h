#pragma once
// The report part of the user's settings over QSettings, for the desktop
// program and kalvo-tegn alike: one reader and one writer, by the names in
// core/indstillingsnoegler.h.

#include "report/tegneflade.h"

class QSettings;

// The report font, margins and tax rate of the settings ("FontName",
// "FontPointSize", "TopMargin", ...); a missing or unreadable value, or a
// tax rate outside 0..100, gives its default.
CRapportIndstillinger LaesRapportIndstillinger(QSettings& s);
// Writes them; the tax rate only when it is not the default (a settings
// file of a user who never changed it stays as it was).
void SkrivRapportIndstillinger(QSettings& s, const CRapportIndstillinger& ind);
