// Closing a screen.
#include "ui/screens/BaseScreen.h"

#include "engine/objects/GameObject.h"

// Ends a screen by destroying its whole object, this component included.
void BaseScreen::Close() { Engine::Object::DestroyImmediate(gameObject()); }
