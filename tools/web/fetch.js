// The page's HTTP exchange (engine/web/FetchHttpClient.cpp) with the desktop client's limits. fetch()
// shows no connection of its own, only the answer's head: the head must come within the connect
// timeout, the whole answer within the total one, and it may hold at most maxBytes. Answers
// {status, bytes, error}: status 0 with the reason when there is no complete answer.
function lexitroFetch(address, init, connectMs, totalMs, maxBytes) {
  var controller = new AbortController();
  init.signal = controller.signal;
  var why = "";
  var stop = function(reason) {
    if (why) return;
    why = reason;
    controller.abort();
  };
  var connectTimer = setTimeout(function() {
    stop("no answer within " + connectMs + " ms (the connect timeout)");
  }, connectMs);
  var totalTimer = setTimeout(function() { stop("timed out after " + totalMs + " ms"); }, totalMs);
  var failed = function(error) {
    clearTimeout(connectTimer);
    clearTimeout(totalTimer);
    return {status: 0, bytes: null, error: error};
  };
  var tooLarge = "response larger than " + maxBytes + " bytes";
  return fetch(address, init).then(function(response) {
    clearTimeout(connectTimer);
    if (Number(response.headers.get("content-length")) > maxBytes) {
      stop(tooLarge);
      return failed(tooLarge);
    }
    return response.arrayBuffer().then(function(data) {
      if (data.byteLength > maxBytes) return failed(tooLarge);
      clearTimeout(totalTimer);
      return {status: response.status, bytes: new Uint8Array(data), error: ""};
    });
  }).catch(function(error) {
    // fetch() tells no more than a TypeError for a refused connection, a redirect or a blocked request.
    return failed(why || "the request failed (" + (error && error.message ? error.message : error) +
                  "; redirects are not followed)");
  });
}

if (typeof module === "object" && module.exports) module.exports = {lexitroFetch: lexitroFetch};
