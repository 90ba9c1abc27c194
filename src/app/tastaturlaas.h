#pragma once
// The state of the three lock keys, for the status-bar indicators.

struct STastaturLaas {
    bool m_bCaps = false;
    bool m_bNum = false;
    bool m_bScroll = false;
};

// Read from the window system where it tells (Windows, X11); all off where
// it does not.
STastaturLaas LaesTastaturLaas();
