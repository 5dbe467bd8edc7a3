// What escapes a handler (a trap in the engine, a promise nobody awaited) is told in French
// rather than lost; the page stays as it was and usable, as the window's application does.

const UnexpectedError =
    "Erreur inattendue : l'action n'a pas abouti. La page reste utilisable ; " + "si l'erreur revient, rechargez-la.";

// `tell(message)` shows the message where the page shows its others.
export function reportUnexpectedErrors(tell) {
    const report = (error) => {
        console.error(error);
        tell(UnexpectedError);
    };
    window.addEventListener('error', (event) => report(event.error ?? event.message));
    window.addEventListener('unhandledrejection', (event) => report(event.reason));
}
