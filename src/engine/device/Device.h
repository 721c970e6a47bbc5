#pragma once
// The machine as the engine sees it. The platform that made the bundle owns what it points to and
// outlives every user of it.
namespace engine {

class Clock;
class Input;
class Display;
class AudioDevice;
class HttpClient;
class Reachability;
class UrlOpener;
class Haptics;
class Notifications;
class FileSystem;
class RenderDevice;

struct Device {
  Clock* clock = nullptr;
  Input* input = nullptr;
  Display* display = nullptr;
  AudioDevice* audio = nullptr;
  HttpClient* http = nullptr;
  Reachability* reachability = nullptr;
  UrlOpener* urls = nullptr;
  Haptics* haptics = nullptr;
  Notifications* notifications = nullptr;
  FileSystem* files = nullptr;
  RenderDevice* render = nullptr;
};

}  // namespace engine
