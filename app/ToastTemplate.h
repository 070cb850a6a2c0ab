#pragma once
// The toast's template "UIView/UIToastView", built in code: an active root, "Bg" (the background image) and
// "Bg/Bg/Tips" (the text), none taking touches. Registered unless one exists.
void RegisterToastTemplate();
