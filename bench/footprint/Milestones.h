#pragma once

#include <QQuickWindow>

#include <cstdio>

/// Tells footprint.py, at once, that something has happened.
inline void Announce(const char* milestone)
{
    std::puts(milestone);
    std::fflush(stdout);
}

inline void AnnounceAfterNextFrame(QQuickWindow& window, const char* milestone)
{
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [milestone] { Announce(milestone); }, Qt::SingleShotConnection);
}
