#include "engine/qt/DeviceWindow.h"

#include "engine/qt/Convert.h"
#include "engine/qt/PictureCache.h"
#include "engine/qt/StageItem.h"
#include "engine/routines/Tween.h"
#include "engine/scene/World.h"
#include "engine/stage/Input.h"
#include "engine/time/FrameTime.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QScreen>
#include <sys/resource.h>

#include <cmath>

namespace Engine
{
namespace
{

struct WindowSlot
{
    std::unique_ptr<DeviceWindow> window;
};

QSizeF ScreenSizeInDp()
{
    return QSizeF(Screen().width, Screen().height) / Screen().PixelsPerDp();
}

// OpenGL that the processor only imitates paints the whole window for every frame. Qt's own software renderer paints
// what has changed, and is several times faster.
bool HasGraphicsCard()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    const QByteArray renderer(reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    return !renderer.contains("llvmpipe") && !renderer.contains("softpipe");
}

// The graphics driver reserves much of the address space for its threads, and crashes or waits for ever where the
// system allows too little of it. Drawing in software needs none of that.
bool AddressSpaceIsLimited()
{
    rlimit limit = {};
    return ::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

} // namespace

DeviceWindow& DeviceWindow::Open()
{
    auto& window = PerRun<WindowSlot>().window;
    if (!window)
        window = std::make_unique<DeviceWindow>();
    return *window;
}

DeviceWindow* DeviceWindow::Current()
{
    return PerRun<WindowSlot>().window.get();
}

DeviceWindow::DeviceWindow() : _stage(std::make_unique<StageItem>())
{
    setTitle(ToQt(Build().productName));
    setIcon(QPixmap::fromImage(Rasterise(Sprite{"app-icon.svg"}, {}, {128, 128})));
    setColor(Qt::black);
    _qml.addImportPath("qrc:/qml");

    _stage->setParentItem(contentItem());
    _screen.reset(Instantiate("engine/qt/DeviceScreen.qml", {}));
    _screen->setParentItem(contentItem());
    resize(ScreenSizeInDp().toSize());
    FitScreen();

    Runtime& runtime = Runtime::Current();
    runtime.OnFrameEnded.Subscribe(*this, &DeviceWindow::MirrorFrame);
    runtime.OnCopyToClipboard.Subscribe(
        *this, [](const std::string& text) { QGuiApplication::clipboard()->setText(ToQt(text)); });
}

DeviceWindow::~DeviceWindow()
{
    // Closing reports a loss of focus, and by now there is nobody left to tell.
    disconnect(this, nullptr, &_frameTimer, nullptr);
}

void DeviceWindow::Run()
{
    constexpr double LargestShareOfDesktop = 0.92;
    const QSizeF room = QSizeF(screen()->availableSize()) * LargestShareOfDesktop;
    const QSizeF natural = ScreenSizeInDp();
    resize(natural.scaled(room.boundedTo(natural), Qt::KeepAspectRatio).toSize());
    setMinimumSize(size() / 4);

    Runtime& runtime = Runtime::Current();
    connect(this, &QWindow::activeChanged, &_frameTimer, [&] { runtime.SetFocused(isActive()); });
    connect(this, &QWindow::windowStateChanged, &_frameTimer,
            [&](Qt::WindowState state) { runtime.SetPaused(state == Qt::WindowMinimized); });
    connect(&_frameTimer, &QTimer::timeout, &_frameTimer, [&] {
        if (!runtime.IsPaused())
            runtime.Step();
        PaceFrames();
    });
    // What endless loops draw is no activity, or a highlight that breathes would keep the frames at full rate. Any
    // other change of the table is, whoever makes it.
    connect(this, &QQuickWindow::frameSwapped, &_frameTimer, [this] {
        const Tweener& tweens = PerRun<Tweener>();
        const std::uint64_t notByLoops = Scenes().Revision() - tweens.RevisionOfLoops();
        if (std::exchange(_drawnNotByLoops, notByLoops) != notByLoops || tweens.IsBusy() || !tweens.IsLooping())
            _sinceActivity.start();
    });
    _sinceActivity.start();
    _frameTimer.setTimerType(Qt::PreciseTimer);
    _frameTimer.start(0);
    show();
}

QQuickItem* DeviceWindow::CreateView(const std::string& file, QObject& panel)
{
    QQmlEngine::setObjectOwnership(&panel, QQmlEngine::CppOwnership);
    QQuickItem* item = Instantiate(file, {{"panel", QVariant::fromValue(&panel)},
                                          {"parent", QVariant::fromValue(_screen.get())},
                                          {"width", _screen->width()},
                                          {"height", _screen->height()}});
    item->setParent(_screen.get());
    QQmlProperty::write(item, "anchors.fill", QVariant::fromValue(_screen.get()));
    return item;
}

void DeviceWindow::BringToFront(QQuickItem& view, UiLayer layer)
{
    constexpr double LayerDepth = 1e10;
    view.setZ(static_cast<int>(layer) * LayerDepth + ++_viewsRaised);
}

bool DeviceWindow::event(QEvent* event)
{
    const bool isTouch = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    if (_frameTimer.isActive() && (isTouch || event->type() == QEvent::KeyPress))
    {
        _sinceActivity.start();
        PaceFrames();
    }
    return QQuickWindow::event(event);
}

void DeviceWindow::resizeEvent(QResizeEvent* event)
{
    QQuickWindow::resizeEvent(event);
    FitScreen();
}

void DeviceWindow::keyPressEvent(QKeyEvent* event)
{
    const bool isBack = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back;
    // An event arrives accepted, and stays so when no item has the focus.
    event->ignore();
    if (!isBack)
        QQuickWindow::keyPressEvent(event);
    if (event->isAutoRepeat())
        return;

    if (isBack)
        Input().PushKey(Key::Back);
    else if (event->key() == Qt::Key_D && !event->isAccepted())
        Input().PushKey(Key::D);
}

QQuickItem* DeviceWindow::Instantiate(const std::string& file, const QVariantMap& properties)
{
    auto& component = _components[file];
    if (!component)
        component = std::make_unique<QQmlComponent>(&_qml, ViewUrl(file));

    auto* item =
        component->isReady() ? qobject_cast<QQuickItem*>(component->createWithInitialProperties(properties)) : nullptr;
    if (!item)
    {
        qWarning().noquote() << component->errorString();
        throw std::runtime_error(file + " does not load as an Item: " + component->errorString().toStdString());
    }
    return item;
}

// While the player thinks, nothing is drawn and only timers are waiting, so a few frames a second will do. A loop
// that plays meanwhile, as a breathing highlight, needs a frame for each of its steps, and one that moves smoothly
// needs a few more.
void DeviceWindow::PaceFrames()
{
    constexpr int IdleAfterMilliseconds = 1500;
    constexpr int IdleFrameRate = 10;
    constexpr int LoopFrameRate = 20;
    const int target = std::max(Time().TargetFrameRate, 1);
    int interval = 1000 / target;
    if (const Tweener& tweens = PerRun<Tweener>(); _sinceActivity.hasExpired(IdleAfterMilliseconds))
    {
        interval = 1000 / IdleFrameRate;
        // A frame that came a little early would miss the step and leave it to the next.
        if (tweens.IsLooping())
            interval = std::max(1000 / std::min(LoopFrameRate, target),
                                static_cast<int>(std::ceil(tweens.UntilNextChange(interval / 1000.0) * 1000)) + 1);
    }
    if (_frameTimer.interval() != interval)
        _frameTimer.setInterval(interval);
}

void DeviceWindow::FitScreen()
{
    const QSizeF natural = ScreenSizeInDp();
    const QSizeF fitted = natural.scaled(size(), Qt::KeepAspectRatio);
    const QPointF corner = QPointF(width() - fitted.width(), height() - fitted.height()).toPoint() / 2;
    const double scale = fitted.width() / natural.width();

    auto* display = _screen->property("display").value<QObject*>();
    display->setProperty("width", natural.width());
    display->setProperty("height", natural.height());
    display->setProperty("safeArea", ScreenToUi(Screen().safeArea));
    display->setProperty("pixelRatio", scale * effectiveDevicePixelRatio());
    _fittedSafeArea = Screen().safeArea;

    QVariantList cutouts;
    for (const Rect& cutout : Screen().cutouts)
        cutouts.append(ScreenToUi(cutout));
    _screen->setProperty("cutouts", cutouts);
    _screen->setPosition(corner);
    _screen->setScale(scale);

    _stage->setPosition(corner);
    _stage->setSize(fitted);
    _stage->update();
}

void DeviceWindow::MirrorFrame()
{
    if (_fittedSafeArea != Screen().safeArea)
        FitScreen();
    _stage->UpdateIfChanged();

    if (_overlay == Overlay().GetBoxes())
        return;
    _overlay = Overlay().GetBoxes();
    QVariantList boxes;
    const float density = Screen().PixelsPerDp();
    for (const auto& [area, color] : _overlay)
    {
        const QRectF inDp(QPointF(area.x, area.y) / density, QSizeF(area.width, area.height) / density);
        boxes.append(QVariantMap{{"area", inDp.normalized()}, {"color", ToQt(color)}});
    }
    _screen->setProperty("overlayBoxes", boxes);
}

void PrepareQt()
{
    QGuiApplication::setFont(QFont("Inter"));
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // The table is read while it is drawn, so drawing stays on the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && (AddressSpaceIsLimited() || !HasGraphicsCard()))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace Engine
