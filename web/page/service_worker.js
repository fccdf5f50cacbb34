// The service worker of a served copy: it keeps the page's files, so the game opens and plays
// offline after the first visit. scripts/web writes the files' names and a name made from
// their contents into it; when any file changes, this script changes, the browser installs it
// as a new worker, which fetches every file afresh (past the browser's own cache) and then
// drops the files it kept before. Every request it knows is answered from what it keeps (whatever
// follows '?' aside), the folder's own address by index.html; anything else goes to the network.
const Version = "/*VERSION*/";
const Files = ["/*FILES*/"];
const Kept = "zahlenbild-" + Version;

self.addEventListener("install", (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(Kept);
        await cache.addAll(Files.map((name) => new Request(name, { cache: "reload" })));
        await self.skipWaiting();
    })());
});

self.addEventListener("activate", (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys())
            if (name.startsWith("zahlenbild-") && name !== Kept)
                await caches.delete(name);
        await self.clients.claim();
    })());
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith((async () => {
        const cache = await caches.open(Kept);
        let kept = await cache.match(request, { ignoreSearch: true });
        if (!kept && request.mode === "navigate" && new URL(request.url).pathname.endsWith("/"))
            kept = await cache.match("index.html");
        return kept || fetch(request);
    })());
});
