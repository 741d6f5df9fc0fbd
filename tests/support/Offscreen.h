#pragma once

#include <QGuiApplication>

#include <memory>

namespace Testing
{

/// A Qt application that needs no display, whatever the machine's language.
std::unique_ptr<QGuiApplication> StartOffscreenApplication(int& argc, char** argv);

} // namespace Testing
