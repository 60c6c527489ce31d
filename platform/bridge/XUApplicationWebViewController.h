// Opening a page "in the application": on this platform the system's URL handler opens it.
#pragma once

#include <string>

#include "engine/loop/Application.h"
#include "engine/objects/SceneComponent.h"

class XUApplicationWebViewController : public Engine::SceneComponent {
public:
    // The title has no place outside an in-app web view and is not used.
    static void ShowUrlInApplication(const std::string& url, const std::string& /*title*/) {
        Engine::Application::OpenURL(url);
    }
};
