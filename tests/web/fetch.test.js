// The page's fetch with the desktop client's limits, against servers on loopback from node: one that
// takes the connection and never answers, one that answers its head and stalls, one too large.
"use strict";
const assert = require("node:assert/strict");
const http = require("node:http");
const net = require("node:net");
const path = require("node:path");
const test = require("node:test");
const {lexitroFetch} = require(path.join(__dirname, "../../tools/web/fetch.js"));

function listen(server) {
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server.address().port)));
}

// A port nothing listens on: one the system gave and took back.
async function closedPort() {
  const server = net.createServer();
  const port = await listen(server);
  await new Promise((resolve) => server.close(resolve));
  return port;
}

test("the page's fetch keeps the desktop client's limits", async (t) => {
  const sockets = new Set();
  // Takes the connection and the request, and never answers.
  const silent = net.createServer((socket) => { sockets.add(socket); });
  const server = http.createServer((request, response) => {
    if (request.url === "/stall") {
      // The head goes at once; the body never ends.
      response.writeHead(200, {"content-type": "text/plain"});
      response.write("part");
      sockets.add(response.socket);
    } else if (request.url === "/large") {
      response.writeHead(200, {"content-length": "2048"});
      response.end(Buffer.alloc(2048, 65));
    } else if (request.url === "/chunked-large") {
      // No declared length: only the body's size tells.
      response.writeHead(200);
      response.end(Buffer.alloc(2048, 66));
    } else {
      response.writeHead(404, {"content-type": "text/plain"});
      response.end("nope");
    }
  });
  const silentPort = await listen(silent);
  const port = await listen(server);
  const refusedPort = await closedPort();
  t.after(() => {
    for (const socket of sockets) socket.destroy();
    silent.close();
    server.close();
  });

  // Which reason comes back says which timer ended the exchange: with the stalled body the connect
  // timeout is the shorter one, and must not fire once the head is in.
  const cases = [
    {name: "no answer at all ends at the connect timeout", url: `http://127.0.0.1:${silentPort}/`,
     connectMs: 300, totalMs: 600000, error: /^no answer within 300 ms \(the connect timeout\)$/},
    {name: "a head in time, then a stalled body, ends at the total timeout", url: `http://127.0.0.1:${port}/stall`,
     connectMs: 1500, totalMs: 4000, error: /^timed out after 4000 ms$/},
    {name: "a declared length over the cap", url: `http://127.0.0.1:${port}/large`,
     connectMs: 20000, totalMs: 600000, error: /^response larger than 1024 bytes$/},
    {name: "a body over the cap without a declared length", url: `http://127.0.0.1:${port}/chunked-large`,
     connectMs: 20000, totalMs: 600000, error: /^response larger than 1024 bytes$/},
    {name: "a refused connection", url: `http://127.0.0.1:${refusedPort}/`,
     connectMs: 20000, totalMs: 600000, error: /^the request failed \(/},
    {name: "an answer within the limits, whatever its status", url: `http://127.0.0.1:${port}/missing`,
     connectMs: 20000, totalMs: 600000, status: 404, body: "nope"},
  ];
  for (const c of cases) {
    await t.test(c.name, {timeout: 120000}, async () => {
      const answer = await lexitroFetch(c.url, {method: "GET"}, c.connectMs, c.totalMs, 1024);
      if (c.error) {
        assert.equal(answer.status, 0);
        assert.equal(answer.bytes, null);
        assert.match(answer.error, c.error);
      } else {
        assert.deepEqual({status: answer.status, body: Buffer.from(answer.bytes).toString(), error: answer.error},
                         {status: c.status, body: c.body, error: ""});
      }
    });
  }
});
