/*
 * Stores window models by name, loading each on first reference with its registered design and
 * reporting every access to the services. Child windows record the callers they disable, so hiding
 * or unloading them re-enables those callers.
 */
#include "windowmodels/Forms.h"

#include <algorithm>

#include "platform/Services.h"

namespace tw {

std::map<std::string, FormState> g_Forms;

std::map<std::string, FormDesign> g_FormDesigns;

bool g_ProgramEnding = false;

FormState& Form(const std::string& name)
{
    // operator[] inserts a default model with loaded false on first reference, so the design below
    // runs once per load.
    FormState& form = g_Forms[name];
    if (!form.loaded) {
        form.name = name;
        form.loaded = true;
        auto design = g_FormDesigns.find(name);
        if (design != g_FormDesigns.end()) design->second(form);
    }
    // Runs on every call, even one that only reads the model.
    CurrentServices().FormChanged(name);
    return form;
}

const FormState* FindForm(const std::string& name)
{
    auto it = g_Forms.find(name);
    return it == g_Forms.end() ? nullptr : &it->second;
}

namespace {

void ReleaseHeldWindows(FormState& child)
{
    std::vector<std::string> held;
    // Swapping the list out leaves the child holding no callers, so a later hide or unload enables
    // nothing again.
    held.swap(child.heldWindows);
    for (const std::string& caller : held) Form(caller).enabled = true;
}

}  // namespace

void ShowChildWindow(const std::string& child, const std::vector<std::string>& callers)
{
    FormState& window = Form(child);
    for (const std::string& caller : callers) {
        Form(caller).enabled = false;
        // A caller already held is not added twice.
        if (std::find(window.heldWindows.begin(), window.heldWindows.end(), caller) == window.heldWindows.end())
            window.heldWindows.push_back(caller);
    }
    window.visible = true;
}

void HideChildWindow(const std::string& child)
{
    FormState& window = Form(child);
    window.visible = false;
    ReleaseHeldWindows(window);
}

void UnloadForm(const std::string& name)
{
    auto it = g_Forms.find(name);
    // Callers are released before the erase destroys the list that names them.
    if (it != g_Forms.end()) ReleaseHeldWindows(it->second);
    g_Forms.erase(name);
    CurrentServices().FormChanged(name);
}

void ResetForms()
{
    g_Forms.clear();
    g_ProgramEnding = false;
}

void RegisterFormDesign(const std::string& name, FormDesign design) { g_FormDesigns[name] = design; }

void SetFocusTo(const std::string& formName, const std::string& control)
{
    FormState& form = Form(formName);
    form.activeControl = control;
    ++form.focusRequests;
}

std::string ControlName(const std::string& base, int index) { return base + "(" + std::to_string(index) + ")"; }

}  // namespace tw
