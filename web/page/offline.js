import { scriptURL } from "../script-urls.js";
import { game } from "../game/game.js";
import { askCatalogAgain } from "./language.js";

// how often a page left open asks whether a new build is out
const UPDATE_CHECK_MS = 60 * 60 * 1000;

// The site kept for offline play, once the game's first frame has shown (so that the
// worker's copy, from the browser's HTTP cache, does not compete with the start-up). A new
// build's worker waits until the player takes it (the page reloads then), so a page never
// mixes two builds. It is offered however it is found: waiting already, installing as the
// page registers, or found later while the game runs. Taken in another tab, it reloads this
// one only between games; during one, this tab offers the reload instead.
let offlineAsked = false;
export function keepOffline() {
    if (offlineAsked || !("serviceWorker" in navigator)) {
        return;
    }
    offlineAsked = true;
    const update = document.getElementById("update");
    let taken = false;
    const offer = (reload) => {
        update.hidden = false;
        update.onclick = reload;
    };
    // a new build offered once it has installed whole (a worker that fails to never is)
    const follow = (worker) => {
        const offerInstalled = () => {
            if (worker.state === "installed" && navigator.serviceWorker.controller) {
                offer(() => {
                    taken = true;
                    worker.postMessage("take over");
                });
            }
        };
        worker.addEventListener("statechange", offerInstalled);
        offerInstalled();
    };
    navigator.serviceWorker.register(scriptURL("service-worker.js")).then((registration) => {
        for (const worker of [registration.waiting, registration.installing]) {
            if (worker) {
                follow(worker);
            }
        }
        registration.addEventListener("updatefound", () => follow(registration.installing));
        setInterval(() => registration.update().catch(() => {}), UPDATE_CHECK_MS);
    }, (error) => console.warn("No offline play: " + error));
    // the first worker takes a page that had none: that is no new build
    let controlled = navigator.serviceWorker.controller !== null;
    let reloading = false;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
        if (!controlled) {
            controlled = true;
            askCatalogAgain();
            return;
        }
        if (reloading) {
            return;
        }
        if (taken || !game.running) {
            reloading = true;
            location.reload();
        } else {
            offer(() => location.reload());
        }
    });
}
