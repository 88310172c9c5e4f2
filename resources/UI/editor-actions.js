// Every action the editor page posts to the native side goes through here.
(function () {
  'use strict';

  function post(action, fields) {
    var message = Object.assign({ action: action }, fields || {});
    try {
      window.webkit.messageHandlers.corvane.postMessage(message);
    } catch (e) {
      // Outside the editor window there is nobody to post to.
    }
  }

  window.CorvaneEditorActions = {
    post: post,
    ready: function () { post('ready'); },
    layoutReady: function (presentationID, taskID, appearance) {
      post('editor-layout-ready', { presentationID: presentationID, taskID: taskID, appearance: appearance });
    },
    presentationFailed: function (presentationID) {
      post('presentation-failed', { presentationID: presentationID });
    },
    save: function (payload) { post('save', { payload: payload }); },
    close: function () { post('close'); },
    add: function () { post('add'); },
    pasteScreenshot: function (captureID) { post('pasteScreenshot', { captureID: captureID }); },
    retryFiles: function () { post('retryFiles'); },
    selectVersion: function (versionID, anchorCaptureID) {
      post('selectVersion', { versionID: versionID, anchorCaptureID: anchorCaptureID });
    }
  };
})();
