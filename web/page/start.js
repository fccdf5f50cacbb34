// The page's start: the window at once, saying that the game is on its way; then the game's
// module zahlenbild.js (from a web server only once the window is painted, so a slow phone
// shows it while the module's 400 kB still come), then the page (startPage), then, on a web
// server, the service worker that keeps the files for offline play. Where the game cannot start, the page
// says why in German instead of staying blank; from disk (file://) there is no worker and no
// error. index.html's sentence that the scripts did not run goes first thing.
const CannotStart = {
    noWebAssembly: "Zahlenbild kann hier nicht starten: Dieser Browser kann kein WebAssembly ausführen, "
        + "das das Spiel zum Rechnen braucht. Bitte die Seite in einem aktuellen Browser öffnen.",
    moduleMissing: "Zahlenbild kann hier nicht starten: Die Datei zahlenbild.js fehlt neben index.html "
        + "oder wurde nicht geladen.",
    moduleBlocked: "Zahlenbild kann hier nicht starten: Der Browser lässt den Rechenteil des Spiels "
        + "(WebAssembly) nicht laufen; eine Sicherheitsregel der Seite oder des Browsers verbietet ihn.",
    pageFailed: "Zahlenbild kann hier nicht starten: Beim Aufbau der Seite ist ein Fehler aufgetreten. "
        + "Neu laden hilft vielleicht.",
};

function cannotStart(reason, error) {
    if (error)
        console.error(error);
    byId("fenster").hidden = true;
    const end = byId("ende");
    end.textContent = CannotStart[reason];
    end.hidden = false;
}

function keepForOffline() {
    if (!("serviceWorker" in navigator) || !/^https?:$/.test(location.protocol))
        return;
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn("Zahlenbild offline:", error));
}

function showWindowComing() {
    byId("startet-nicht").hidden = true;
    fitWindow();
    byId("fenster").hidden = false;
    byId("warten").hidden = false;
}

function loadModule() {
    const script = document.createElement("script");
    script.src = "zahlenbild.js";
    script.addEventListener("load", startGame);
    script.addEventListener("error", () => cannotStart("moduleMissing"));
    document.body.append(script);
}

async function startGame() {
    if (typeof createZahlenbild !== "function")
        return cannotStart("moduleMissing");
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function")
        return cannotStart("noWebAssembly");
    let zb;
    try {
        zb = await createZahlenbild();
    } catch (error) {
        return cannotStart("moduleBlocked", error);
    }
    byId("warten").hidden = true;
    try {
        await startPage(zb);
    } catch (error) {
        return cannotStart("pageFailed", error);
    }
    keepForOffline();
}

showWindowComing();
if (location.protocol === "file:")
    loadModule();
else
    requestAnimationFrame(() => setTimeout(loadModule, 0));
