/*
 * Reads the Caps, Num and Scroll Lock state for the indicators. On Windows it uses each key's
 * toggle bit; on XCB builds it uses the keyboard's LED mask. Each failed step leaves all three
 * off.
 */
#include "app/tastaturlaas.h"

#include <QGuiApplication>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(KALVO_XCB)
#include <xcb/xcb.h>
#endif

STastaturLaas LaesTastaturLaas()
{
    STastaturLaas laas;
#if defined(Q_OS_WIN)
    // Bit 0 of GetKeyState is the key's toggle state, which is set while the lock is on.
    laas.m_bCaps = (GetKeyState(VK_CAPITAL) & 1) != 0;
    laas.m_bNum = (GetKeyState(VK_NUMLOCK) & 1) != 0;
    laas.m_bScroll = (GetKeyState(VK_SCROLL) & 1) != 0;
#elif defined(KALVO_XCB)
    auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* pForbindelse = pX11 ? pX11->connection() : nullptr;
    if (!pForbindelse) return laas;
    xcb_get_keyboard_control_reply_t* pSvar
        = xcb_get_keyboard_control_reply(pForbindelse, xcb_get_keyboard_control(pForbindelse), nullptr);
    if (!pSvar) return laas;
    // The keyboard's lights 1, 2 and 3 are Caps, Num and Scroll Lock.
    laas.m_bCaps = pSvar->led_mask & 1u;
    laas.m_bNum = pSvar->led_mask & 2u;
    laas.m_bScroll = pSvar->led_mask & 4u;
    // The reply is allocated by xcb and must be released by the caller with free.
    free(pSvar);
#endif
    return laas;
}
