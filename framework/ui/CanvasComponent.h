#pragma once
// Adds a component to the scene's main canvas object "Canvas". In the global namespace, as the game names it.
// Main thread only.
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

template <class T>
class CanvasComponent {
public:
    // A new T on the active object named "Canvas" at every call; callers keep the result. Null, with an error line,
    // when the scene has no such object.
    static T* GetComponent() {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        if (canvas == nullptr) {
            engine::Debug::LogError(std::string("CanvasComponent.GetComponent: no object named \"Canvas\"; no ") +
                                    typeid(T).name() + " added");
            return nullptr;
        }
        return canvas->AddComponent<T>();
    }
};
